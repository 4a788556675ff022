#pragma once

class TForm;

// One of a form's two automatic scroll bars. Position is in content coordinates: the
// content pixel shown at the client area's left (or top) edge.
class TControlScrollBar {
public:
  enum class Kind { Horizontal, Vertical };

  TControlScrollBar(TForm& form, Kind kind) : form_(form), kind_(kind) {}

  int Range() const { return range_; }
  int Position() const { return position_; }
  // Clamped into 0..Range - client extent; a change scrolls every control and repaints.
  void SetPosition(int position);
  bool Visible() const { return visible_; }
  // Pixels an arrow click scrolls.
  int Increment() const { return 8; }

private:
  friend class TForm;

  TForm& form_;
  Kind kind_;
  int range_ = 0;
  int position_ = 0;
  bool visible_ = false;
};
