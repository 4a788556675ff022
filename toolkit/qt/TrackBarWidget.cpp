#include "toolkit/qt/TrackBarWidget.h"

#include <QMouseEvent>
#include <QProxyStyle>
#include <QStyleOptionSlider>
#include <QTimerEvent>

namespace {

// The pause before a held channel press repeats, and the time between repeats.
constexpr int kRepeatDelayMs = 500;
constexpr int kRepeatIntervalMs = 50;

// The platform's slider drawn with the classic thumb: 21 pixels tall, 11 wide. The tick offset
// puts the thumb of a 45-pixel bar with ticks below at rows 7 to 27, the groove across its
// middle.
class ClassicThumbStyle : public QProxyStyle {
public:
  int pixelMetric(PixelMetric metric, const QStyleOption* option,
                  const QWidget* widget) const override {
    switch (metric) {
      case PM_SliderThickness:
        return 21;
      case PM_SliderLength:
        return 11;
      case PM_SliderTickmarkOffset:
        return 5;
      default:
        return QProxyStyle::pixelMetric(metric, option, widget);
    }
  }
};

}  // namespace

TrackBarWidget::TrackBarWidget(QWidget* parent) : QSlider(Qt::Horizontal, parent) {
  auto* style = new ClassicThumbStyle();
  style->setParent(this);
  setStyle(style);
}

QRect TrackBarWidget::Thumb() const {
  QStyleOptionSlider option;
  initStyleOption(&option);
  return style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, this);
}

// Positions grow to the right.
int TrackBarWidget::SideOf(int x) const {
  const QRect thumb = Thumb();
  if (x > thumb.right()) {
    return 1;
  }
  return x < thumb.left() ? -1 : 0;
}

void TrackBarWidget::mousePressEvent(QMouseEvent* event) {
  const QPoint point = event->position().toPoint();
  const QRect thumb = Thumb();
  const bool inChannel = point.y() >= thumb.top() && point.y() <= thumb.bottom();
  const int side = SideOf(point.x());
  if (event->button() != Qt::LeftButton || event->buttons() != Qt::LeftButton || !inChannel ||
      side == 0 || minimum() == maximum()) {
    QSlider::mousePressEvent(event);
    return;
  }
  event->accept();
  pointer_ = point;
  pageDirection_ = side;
  // Armed before the first step: a handler that step runs may end the press already (an error
  // box does), and then nothing must repeat.
  pageRepeat_.start(kRepeatDelayMs, this);
  Page();
}

void TrackBarWidget::mouseMoveEvent(QMouseEvent* event) {
  if (pageDirection_ == 0) {
    QSlider::mouseMoveEvent(event);
    return;
  }
  event->accept();
  pointer_ = event->position().toPoint();
}

void TrackBarWidget::mouseReleaseEvent(QMouseEvent* event) {
  if (pageDirection_ == 0) {
    QSlider::mouseReleaseEvent(event);
    return;
  }
  event->accept();
  if (event->button() == Qt::LeftButton) {
    EndPaging();
  }
}

// Each repeat pages only while the pointer still lies beyond the thumb the way the press
// went and the bar can still move that way; moving the pointer on resumes it.
void TrackBarWidget::timerEvent(QTimerEvent* event) {
  if (event->timerId() != pageRepeat_.timerId()) {
    QSlider::timerEvent(event);
    return;
  }
  pageRepeat_.start(kRepeatIntervalMs, this);
  const bool canMove =
      pageDirection_ > 0 ? sliderPosition() < maximum() : sliderPosition() > minimum();
  if (SideOf(pointer_.x()) == pageDirection_ && canMove) {
    Page();
  }
}

void TrackBarWidget::Page() {
  triggerAction(pageDirection_ > 0 ? SliderPageStepAdd : SliderPageStepSub);
}

void TrackBarWidget::EndPaging() {
  pageRepeat_.stop();
  pageDirection_ = 0;
}
