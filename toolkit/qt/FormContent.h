#pragma once

#include <QWidget>

class TForm;

// The scrolled surface of a TForm, parent of all its controls. Its coordinates are the form's
// content coordinates; the form moves it to -(scroll position) inside a clipping viewport.
class FormContent : public QWidget {
public:
  // form must outlive the widget.
  FormContent(TForm& form, QWidget* parent);

protected:
  void mouseMoveEvent(QMouseEvent* event) override;

private:
  TForm& form_;
};
