#pragma once

#include <QPoint>
#include <QPointer>
#include <QWidget>

class QMouseEvent;
class TImage;

// The Qt side of a TImage: paints the exposed part of the picture 1:1 straight from the
// bitmap's rows and turns Qt's mouse events into the image's events. On a high-density screen
// each picture pixel takes the device pixels nearest to it, all of its own colour, and mouse
// positions are those of the picture pixel shown under the pointer.
class ImageWidget : public QWidget {
public:
  // image must outlive the widget.
  ImageWidget(TImage& image, QWidget* parent);

protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  bool focusNextPrevChild(bool next) override;

private:
  void Press(QMouseEvent& event);
  // The picture pixel shown under the mouse at the event, in the widget's logical pixels.
  QPoint PicturePoint(const QMouseEvent& event) const;

  TImage& image_;
  // A left press whose release over the widget is a click.
  bool clickPending_ = false;
  // The widget that had the focus before this one took it: Tab moves on from there.
  QPointer<QWidget> focusedBefore_;
};
