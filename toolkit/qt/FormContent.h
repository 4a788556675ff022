#pragma once

#include <QWidget>

class TForm;

// The scrolled surface of a TForm, parent of all its controls. Its coordinates are the form's
// content coordinates; the form moves it to -(scroll position) inside a clipping viewport.
class FormContent : public QWidget {
public:
  // form must outlive the widget.
  FormContent(TForm& form, QWidget* parent);

  // Paint events handled so far.
  int PaintCount() const { return paintCount_; }

protected:
  void paintEvent(QPaintEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;

private:
  TForm& form_;
  int paintCount_ = 0;
};
