#pragma once

#include <QMetaObject>
#include <QPointer>
#include <QRect>
#include <QWidget>
#include <QWindow>

#include <functional>

class QScreen;

// The top-level window of a TForm. Its size is the form's client area with no scroll bar
// shown; the frame around it is the window system's. It tells its form what happens on screen.
class FormWindow : public QWidget {
public:
  FormWindow() = default;

  // A paint pass of the window on screen, whichever part of it painted.
  std::function<void()> OnPainted;
  // The window on screen took a new size: client width x height with no scroll bar shown.
  std::function<void(int clientWidth, int clientHeight)> OnResized;
  // The window on screen moved; left, top of its frame's corner.
  std::function<void(int left, int top)> OnMoved;
  // The window system's close button.
  std::function<void()> OnCloseRequested;
  // The window on screen went to another screen, or its screen's available area changed: the
  // area it now has.
  std::function<void(const QRect& area)> OnScreenAreaChanged;

protected:
  bool event(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void moveEvent(QMoveEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

private:
  void Painted();
  // Follows the native window's screen and that screen's available area.
  void WatchScreens();
  void ScreenChanged();
  void WatchArea(QScreen* watched);
  void ScreenAreaChanged(const QRect& area);

  // The native window whose screen is followed; a change of window flags replaces it.
  QPointer<QWindow> watchedWindow_;
  QMetaObject::Connection areaWatch_;
};
