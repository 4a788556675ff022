#pragma once

#include "Events.h"

#include <QMouseEvent>

#include <optional>

// The buttons and keys held during a mouse event; ssDouble marks the second press of a
// double-click.
inline TShiftState ShiftStateOf(const QMouseEvent& event) {
  const Qt::KeyboardModifiers keys = event.modifiers();
  const Qt::MouseButtons buttons = event.buttons();
  const struct {
    bool held;
    TShiftFlag flag;
  } flags[] = {
      {keys.testFlag(Qt::ShiftModifier), ssShift},
      {keys.testFlag(Qt::AltModifier), ssAlt},
      {keys.testFlag(Qt::ControlModifier), ssCtrl},
      {buttons.testFlag(Qt::LeftButton), ssLeft},
      {buttons.testFlag(Qt::RightButton), ssRight},
      {buttons.testFlag(Qt::MiddleButton), ssMiddle},
      {event.type() == QEvent::MouseButtonDblClick, ssDouble},
  };
  TShiftState shift = 0;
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
