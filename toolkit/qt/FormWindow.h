#pragma once

#include <QWidget>

class TForm;

// The top-level window of a TForm. Its size is the form's client area with no scroll bar
// shown; the frame around it is the window system's.
class FormWindow : public QWidget {
public:
  // form must outlive the window.
  explicit FormWindow(TForm& form);

protected:
  bool event(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void moveEvent(QMoveEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

private:
  TForm& form_;
};
