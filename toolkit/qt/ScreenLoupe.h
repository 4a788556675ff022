#pragma once

#include "engine/LoupeSample.h"
#include "toolkit/ScreenPick.h"
#include "toolkit/graphics/Bitmap.h"

#include <QImage>
#include <QWidget>

class QEventLoop;

// A frameless window over the whole screen showing a still copy of it, with a crosshair
// pointer and a loupe beside it: the kLoupeSide x kLoupeSide screen pixels around the pointer,
// each kLoupeMagnification pixels wide, the centre one outlined, and below them the colour a
// pick would give and the sample size. The mouse or the arrow keys move (Shift: 10 pixels);
// a left press or Enter picks; Escape or a right press cancels; 1, 3 and 5 set the sample size.
class ScreenLoupe : public QWidget {
public:
  // screen: the grab of the whole screen, in device pixels.
  explicit ScreenLoupe(const QImage& screen);

  // Shows the loupe and runs until a pick or a cancel.
  TScreenPick Run();

protected:
  void paintEvent(QPaintEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

private:
  // Moves the pointer to a screen pixel, repainting where the loupe was and where it goes.
  void MoveTo(TScreenPoint pointer);
  void Finish(TScreenPick::TOutcome outcome);
  // Where the loupe is drawn, in window coordinates: beside the pointer, on the side where it
  // fits.
  QRect LoupeRect() const;
  void PaintLoupe(QPainter& painter);
  TScreenPoint PointerPixel(QPointF windowPosition) const;

  QImage screen_;
  // The same pixels as 24-bit rows for the engine's sample average.
  TBitmap rows_;
  TScreenPoint pointer_;
  int sampleSize_ = 1;
  TScreenPick result_;
  QEventLoop* loop_ = nullptr;
};
