#include "toolkit/Gauge.h"

#include "toolkit/base/Exceptions.h"
#include "toolkit/qt/GaugeWidget.h"
#include "toolkit/qt/Widgets.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>

TGauge::TGauge(TForm& owner) : TControl(owner, new GaugeWidget(ContentOf(owner))) {
  FindSamePercent();
  ShowState();
}

void TGauge::SetKind(TGaugeKind kind) {
  if (kind != kind_) {
    kind_ = kind;
    ShowState();
    WidgetOf(*this)->update();
  }
}

void TGauge::SetForeColor(TColor colour) {
  if (colour != foreColor_) {
    foreColor_ = colour;
    ShowState();
    WidgetOf(*this)->update();
  }
}

void TGauge::SetMaxValue(std::int32_t value) {
  if (value < minValue_) {
    // 64-bit so that the message is right even for the largest minimum.
    throw EInvalidArgument("Value must be between " + std::to_string(std::int64_t{minValue_} + 1) +
                           " and " + std::to_string(std::numeric_limits<std::int32_t>::max()));
  }
  if (value == maxValue_) {
    return;
  }
  maxValue_ = value;
  progress_ = std::min(progress_, maxValue_);
  FindSamePercent();
  ShowState();
  Repaint();
}

// A request that leaves the progress unchanged leaves the percentage unchanged too, so it
// paints nothing. A long run asks tens of thousands of times between two percentages: a
// comparison with the bounds of the shown one answers without a division.
void TGauge::SetProgress(std::int32_t value) {
  progress_ = std::clamp(value, minValue_, maxValue_);
  if (progress_ < samePercentFrom_ || progress_ > samePercentTo_) {
    FindSamePercent();
    ShowState();
    Repaint();
  }
}

void TGauge::FindSamePercent() {
  const std::int64_t span = std::int64_t{maxValue_} - minValue_;
  if (span == 0) {
    samePercentFrom_ = minValue_;
    samePercentTo_ = maxValue_;
    return;
  }
  // Offset o from the minimum shows percent p from the least o with 100 * o >= p * span.
  const auto firstShowing = [span](std::int64_t percent) { return (percent * span + 99) / 100; };
  const std::int64_t percent = PercentDone();
  samePercentFrom_ = minValue_ + firstShowing(percent);
  samePercentTo_ = minValue_ + firstShowing(percent + 1) - 1;
}

int TGauge::PercentDone() const {
  const std::int64_t span = std::int64_t{maxValue_} - minValue_;
  if (span == 0) {
    return 0;
  }
  return static_cast<int>(100 * (std::int64_t{progress_} - minValue_) / span);
}

std::string TGauge::Text() const {
  return std::to_string(PercentDone()) + "%";
}

void TGauge::ShowState() {
  static_cast<GaugeWidget*>(WidgetOf(*this))
      ->SetState(kind_ == gkVerticalBar, foreColor_, PercentDone(), Text());
}
