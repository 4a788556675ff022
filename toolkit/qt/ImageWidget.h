#pragma once

#include "toolkit/Events.h"
#include "toolkit/graphics/Colour.h"

#include <QPointer>
#include <QWidget>

#include <functional>
#include <optional>

class TPicture;

// The Qt side of a TImage: paints the exposed part of the picture from the bitmap's rows, 1:1 or
// magnified, and turns Qt's mouse events into the image's events, at picture pixels.
class ImageWidget : public QWidget {
public:
  // picture must outlive the widget; face gives the colour painted where it has no pixels.
  ImageWidget(const TPicture& picture, std::function<TColor()> face, QWidget* parent);

  std::function<void(TMouseButton button, TShiftState shift, int x, int y)> OnMouseDown;
  std::function<void(TShiftState shift, int x, int y)> OnMouseMove;
  std::function<void(TMouseButton button, TShiftState shift, int x, int y)> OnMouseUp;
  // False: the turn was not taken, and goes on to the window.
  std::function<bool(const TMouseWheel& wheel)> OnMouseWheel;
  // A left press released over the widget, after OnMouseUp of that release.
  std::function<void()> OnClick;
  // A key the toolkit reports, pressed while the widget has the keyboard focus.
  std::function<void(TKey key, TShiftState shift)> OnKeyDown;

  // See TImage::SetMagnification; the widget's size is the image's business.
  void SetMagnification(int magnification);
  // See TImage::SetCrosshair.
  void SetCrosshair(const QPoint& cross);
  // See TImage::PointerPicturePoint.
  std::optional<QPoint> PointerPicturePoint() const;

protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  bool focusNextPrevChild(bool next) override;

private:
  void Press(QMouseEvent& event);
  // The widget's pixel under the pointer, also between whole logical pixels.
  QPoint SurfacePoint(const QMouseEvent& event) const;
  // The picture pixel shown at a pixel of the widget.
  QPoint PictureAt(const QPoint& surface) const;
  QPoint PicturePoint(const QMouseEvent& event) const { return PictureAt(SurfacePoint(event)); }
  // Repaints the strips of the crosshair's lines at cross.
  void UpdateCrosshair(const QPoint& cross);

  const TPicture& picture_;
  std::function<TColor()> face_;
  int magnification_ = 1;
  // The crosshair's column and row, picture pixels; -1: no line.
  QPoint cross_{-1, -1};
  // A left press whose release over the widget is a click.
  bool clickPending_ = false;
  // The widget that had the focus before this one took it: Tab moves on from there.
  QPointer<QWidget> focusedBefore_;
};
