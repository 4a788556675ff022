#pragma once

#include "toolkit/Component.h"
#include "toolkit/Font.h"
#include "toolkit/graphics/Geometry.h"

#include <string>

class FormContent;
class QWidget;
class TPopupMenu;

// A visible control on a form. Positions are in the form's content coordinates: the
// unscrolled client area, so scrolling moves the control without changing Left or Top.
class TControl : public TComponent {
public:
  ~TControl() override;

  int Left() const { return bounds_.Left; }
  int Top() const { return bounds_.Top; }
  int Width() const { return bounds_.Width(); }
  int Height() const { return bounds_.Height(); }
  const TRect& BoundsRect() const { return bounds_; }
  // A negative size is taken as 0.
  void SetWidth(int width);
  void SetHeight(int height);
  void SetBounds(int left, int top, int width, int height);

  bool Visible() const;
  void SetVisible(bool visible);

  // Position in the form's keyboard focus order; -1 for controls that take no focus.
  int TabOrder() const { return tabOrder_; }
  void SetTabOrder(int order);

  virtual void SetFont(const TFont& font);

  // The tooltip: what the control does, shown while the mouse rests on it.
  std::string Hint() const;
  void SetHint(const std::string& hint);

  // What screen readers call the control, in place of its caption; the caption on screen
  // stays as it is. Empty: readers use the caption.
  std::string AccessibleName() const;
  virtual void SetAccessibleName(const std::string& name);
  // What screen readers add about the control. Empty: readers use the hint.
  std::string AccessibleDescription() const;
  void SetAccessibleDescription(const std::string& description);

  // Gives the control the keyboard focus, whether or not it is in the focus order, and makes
  // its window the active one.
  void SetFocus();
  bool Focused() const;

  // The menu a right-click on the control opens; nullptr for none.
  void SetPopupMenu(TPopupMenu* menu);

  // Paints the control now.
  void Repaint();

protected:
  // widget: created by the derived control as a child of owner's content widget.
  TControl(TForm& owner, QWidget* widget);

private:
  // The Qt widget behind the control (qt/Widgets.h).
  friend QWidget* WidgetOf(const TControl& control);

  QWidget* widget_;
  // The form's content widget, which tells the form of changes to its controls.
  FormContent& surface_;
  TRect bounds_;
  int tabOrder_ = -1;
  TPopupMenu* popupMenu_ = nullptr;
};
