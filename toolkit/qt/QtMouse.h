#pragma once

#include "toolkit/Events.h"

#include <QMouseEvent>

#include <optional>
#include <utility>

// The Shift, Alt and Ctrl keys held during an input event.
inline TShiftState KeyStateOf(Qt::KeyboardModifiers keys) {
  TShiftState shift = 0;
  for (const auto& [modifier, flag] :
       {std::pair{Qt::ShiftModifier, ssShift}, std::pair{Qt::AltModifier, ssAlt},
        std::pair{Qt::ControlModifier, ssCtrl}}) {
    if (keys.testFlag(modifier)) {
      shift |= flag;
    }
  }
  return shift;
}

// The buttons and keys held during a mouse event; ssDouble marks the second press of a
// double-click.
inline TShiftState ShiftStateOf(const QMouseEvent& event) {
  const Qt::MouseButtons buttons = event.buttons();
  const struct {
    bool held;
    TShiftFlag flag;
  } flags[] = {
      {buttons.testFlag(Qt::LeftButton), ssLeft},
      {buttons.testFlag(Qt::RightButton), ssRight},
      {buttons.testFlag(Qt::MiddleButton), ssMiddle},
      {event.type() == QEvent::MouseButtonDblClick, ssDouble},
  };
  TShiftState shift = KeyStateOf(event.modifiers());
  for (const auto& [held, flag] : flags) {
    if (held) {
      shift |= flag;
    }
  }
  return shift;
}

// The button that was pressed or released; none for the extra buttons the toolkit ignores.
inline std::optional<TMouseButton> MouseButtonOf(const QMouseEvent& event) {
  switch (event.button()) {
    case Qt::LeftButton:
      return TMouseButton::mbLeft;
    case Qt::RightButton:
      return TMouseButton::mbRight;
    case Qt::MiddleButton:
      return TMouseButton::mbMiddle;
    default:
      return std::nullopt;
  }
}
