#include "Gauge.h"

#include "Exceptions.h"
#include "Form.h"
#include "qt/GaugeWidget.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>

namespace {

GaugeWidget& BarWidget(const TGauge& gauge) {
  return *static_cast<GaugeWidget*>(gauge.Widget());
}

}  // namespace

TGauge::TGauge(TForm& owner) : TControl(owner, new GaugeWidget(*this, owner.ContentWidget())) {}

void TGauge::SetKind(TGaugeKind kind) {
  if (kind != kind_) {
    kind_ = kind;
    Widget()->update();
  }
}

void TGauge::SetForeColor(TColor colour) {
  if (colour != foreColor_) {
    foreColor_ = colour;
    Widget()->update();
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
  const int before = PercentDone();
  maxValue_ = value;
  progress_ = std::min(progress_, maxValue_);
  Repaint();
  if (PercentDone() != before) {
    BarWidget(*this).AnnouncePercent();
  }
}

// A request that leaves the progress unchanged leaves the percentage unchanged too, so it
// paints nothing.
void TGauge::SetProgress(std::int32_t value) {
  const int before = PercentDone();
  progress_ = std::clamp(value, minValue_, maxValue_);
  if (PercentDone() != before) {
    Repaint();
    BarWidget(*this).AnnouncePercent();
  }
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

int TGauge::PaintCount() const {
  return BarWidget(*this).PaintCount();
}
