#pragma once

#include <QBasicTimer>
#include <QPoint>
#include <QSlider>

// The Qt side of a TTrackBar: a horizontal slider with the classic thumb, 11 x 21 pixels, and
// its channel. A left press anywhere in the channel band (the thumb's height across the whole
// width) off the thumb pages toward the pointer, then, after a pause, again and again while
// the button is held, until the thumb reaches the pointer. Everything else (dragging the
// thumb, keys, the wheel) is the slider's own.
class TrackBarWidget : public QSlider {
public:
  explicit TrackBarWidget(QWidget* parent);

protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void timerEvent(QTimerEvent* event) override;

private:
  QRect Thumb() const;
  // +1 when x lies right of the thumb, -1 left of it, 0 on it.
  int SideOf(int x) const;
  void Page();
  void EndPaging();

  QBasicTimer pageRepeat_;
  // The way a channel press pages (+1 up, -1 down); 0 while none is in progress.
  int pageDirection_ = 0;
  // Where the pointer is during a channel press, in the widget's pixels.
  QPoint pointer_;
};
