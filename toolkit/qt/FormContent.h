#pragma once

#include "toolkit/Events.h"

#include <QWidget>

#include <functional>

// The scrolled surface of a TForm, parent of all its controls. Its coordinates are the form's
// content coordinates; the form moves it to -(scroll position) inside a clipping viewport.
// Controls tell their form of changes through the surface they live on.
class FormContent : public QWidget {
public:
  explicit FormContent(QWidget* parent);

  // A control's bounds or visibility changed.
  std::function<void()> OnChildBoundsChanged;
  // A control's place in the focus order changed.
  std::function<void()> OnChildTabOrderChanged;
  // The mouse moved over the surface itself, not over a control; x, y in client-area pixels.
  std::function<void(TShiftState shift, int x, int y)> OnMouseMove;

protected:
  void mouseMoveEvent(QMouseEvent* event) override;
};
