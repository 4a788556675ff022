#pragma once

#include <functional>
#include <utility>

class TForm;

// One of a form's two automatic scroll bars. Position is in content coordinates: the
// content pixel shown at the client area's left (or top) edge.
class TControlScrollBar {
public:
  // scrollTo: scrolls the form to a position of this bar, clamped, as SetPosition promises;
  // relayout: recomputes the form's ranges after a change of the margin.
  TControlScrollBar(std::function<void(int position)> scrollTo, std::function<void()> relayout)
      : scrollTo_(std::move(scrollTo)), relayout_(std::move(relayout)) {}

  int Range() const { return range_; }
  // Pixels of room kept beyond the farthest control's edge, within the range: 0 at first.
  int Margin() const { return margin_; }
  void SetMargin(int margin);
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
  std::function<void()> relayout_;
  int range_ = 0;
  int margin_ = 0;
  int position_ = 0;
  bool visible_ = false;
};
