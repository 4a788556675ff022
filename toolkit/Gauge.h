#pragma once

#include "toolkit/Control.h"
#include "toolkit/graphics/Colour.h"

#include <cstdint>
#include <string>

enum TGaugeKind { gkHorizontalBar, gkVerticalBar };

// A progress bar painted by the toolkit. Progress is clamped into MinValue..MaxValue; a
// request that leaves it unchanged is ignored. The bar shows PercentDone() as "%d%%" and
// repaints, synchronously, only when that whole percentage changes.
class TGauge : public TControl {
public:
  explicit TGauge(TForm& owner);

  TGaugeKind Kind() const { return kind_; }
  void SetKind(TGaugeKind kind);
  TColor ForeColor() const { return foreColor_; }
  void SetForeColor(TColor colour);

  std::int32_t MinValue() const { return minValue_; }
  std::int32_t MaxValue() const { return maxValue_; }
  std::int32_t Progress() const { return progress_; }
  // Refused below MinValue with EInvalidArgument "Value must be between <MinValue + 1> and
  // 2147483647", changing nothing. Lowers Progress to a new maximum below it. Every accepted
  // change repaints.
  void SetMaxValue(std::int32_t value);
  void SetProgress(std::int32_t value);

  // 100 * (Progress - MinValue) / (MaxValue - MinValue) truncated, or 0 when MaxValue equals
  // MinValue.
  int PercentDone() const;
  // What the bar shows: PercentDone() followed by "%".
  std::string Text() const;

private:
  // Hands the bar what it paints.
  void ShowState();
  // Finds the progress values that show the same percentage as the current one.
  void FindSamePercent();

  TGaugeKind kind_ = gkHorizontalBar;
  TColor foreColor_ = clBlack;
  std::int32_t minValue_ = 0;
  std::int32_t maxValue_ = 100;
  std::int32_t progress_ = 0;
  // Every progress from samePercentFrom_ to samePercentTo_ shows PercentDone().
  std::int64_t samePercentFrom_ = 0;
  std::int64_t samePercentTo_ = 0;
};
