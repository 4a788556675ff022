#include "Unit1.h"

#include "DateTime.h"

#include <cstdint>
#include <memory>
#include <utility>

void TForm1::RunOnNewWorkImage(const std::function<std::unique_ptr<TBitmap>()>& prepare,
                               const std::function<void(TBitmap&, const ProgressCallback&)>& fill) {
  Gauge1->SetProgress(0);
  const CrossLift lift(*this);
  std::unique_ptr<TBitmap> image = prepare();
  Gauge1->SetMaxValue(image->Width() * image->Height());
  FWorkBitmap = std::move(image);
  FZoomPercent = 100;
  const TDateTime start = Now();
  fill(*FWorkBitmap, [this](std::int32_t count) { Gauge1->SetProgress(count); });
  Image3->Picture().Assign(*FWorkBitmap);
  Label1->SetCaption(ElapsedTimeText(start, Now()));
}
