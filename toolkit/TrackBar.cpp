#include "toolkit/TrackBar.h"

#include "toolkit/ErrorBoundary.h"
#include "toolkit/qt/TrackBarWidget.h"
#include "toolkit/qt/Widgets.h"

namespace {

QSlider* Slider(const TTrackBar& trackBar) {
  return static_cast<QSlider*>(WidgetOf(trackBar));
}

}  // namespace

TTrackBar::TTrackBar(TForm& owner) : TControl(owner, new TrackBarWidget(ContentOf(owner))) {
  QSlider* slider = Slider(*this);
  slider->setRange(0, 10);
  slider->setTickPosition(QSlider::TicksBelow);
  slider->setTickInterval(1);
  slider->setSingleStep(1);
  slider->setPageStep(2);
  // Every user action (key, channel click and its auto-repeat, drag move, wheel) is announced
  // by actionTriggered, also one that ends where it started; the end of a drag by
  // sliderReleased. The setValue of setPosition triggers neither.
  QObject::connect(slider, &QSlider::actionTriggered, slider,
                   [this] { InvokeHandler(OnChange, this); });
  QObject::connect(slider, &QSlider::sliderReleased, slider,
                   [this] { InvokeHandler(OnChange, this); });
}

int TTrackBar::Min() const {
  return Slider(*this)->minimum();
}

int TTrackBar::Max() const {
  return Slider(*this)->maximum();
}

void TTrackBar::SetMin(int min) {
  Slider(*this)->setMinimum(min);
}

void TTrackBar::SetMax(int max) {
  Slider(*this)->setMaximum(max);
}

int TTrackBar::Frequency() const {
  return Slider(*this)->tickInterval();
}

void TTrackBar::SetFrequency(int frequency) {
  Slider(*this)->setTickInterval(frequency);
}

int TTrackBar::LineSize() const {
  return Slider(*this)->singleStep();
}

void TTrackBar::SetLineSize(int lineSize) {
  Slider(*this)->setSingleStep(lineSize);
}

int TTrackBar::PageSize() const {
  return Slider(*this)->pageStep();
}

void TTrackBar::SetPageSize(int pageSize) {
  Slider(*this)->setPageStep(pageSize);
}

// While an action is being announced the slider position is already the new one but the
// value is not: answer what the user sees.
int TTrackBar::Position() const {
  return Slider(*this)->sliderPosition();
}

void TTrackBar::SetPosition(int position) {
  Slider(*this)->setValue(position);
}
