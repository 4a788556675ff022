#pragma once

#include <functional>
#include <utility>

class TForm;

// One of a form's two automatic scroll bars. Position is in content coordinates: the
// content pixel shown at the client area's left (or top) edge.
class TControlScrollBar {
public:
  // scrollTo: scrolls the form to a position of this bar, clamped, as SetPosition promises.
  explicit TControlScrollBar(std::function<void(int position)> scrollTo)
      : scrollTo_(std::move(scrollTo)) {}

  int Range() const { return range_; }
  int Position() const { return position_; }
  // Clamped into 0..Range - client extent; a change scrolls every control and repaints.
  void SetPosition(int position);
  bool Visible() const { return visible_; }
  // Pixels an arrow click scrolls.
  int Increment() const { return 8; }

private:
  // The form keeps the range, position and visibility up to date.
  friend class TForm;

  std::function<void(int position)> scrollTo_;
  int range_ = 0;
  int position_ = 0;
  bool visible_ = false;
};
