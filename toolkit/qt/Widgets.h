#pragma once

#include <QWidget>

class TControl;
class TForm;

// The Qt widgets behind the toolkit's forms and controls, for the toolkit's own code and for
// tests that drive the widgets as the window system would. The public headers hand out none.

// The control's widget, a child of its form's content widget.
QWidget* WidgetOf(const TControl& control);
// The form's top-level window.
QWidget* WindowOf(const TForm& form);
// The scrolled surface the form's controls live on.
QWidget* ContentOf(const TForm& form);
