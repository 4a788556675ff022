#include "Unit1.h"

#include "DateTime.h"

#include <cstdint>
#include <memory>
#include <utility>

void TForm1::RunOnNewWorkImage(const std::function<std::unique_ptr<TBitmap>()>& prepare,
                               const std::function<void(TBitmap&, const ProgressCallback&)>& fill,
                               const TPictureOrigin& origin) {
  Gauge1->SetProgress(0);
  const CrossLift lift(*this);
  std::unique_ptr<TBitmap> image = prepare();
  Gauge1->SetMaxValue(image->Width() * image->Height());
  TakeNewWorkImage(std::move(image), origin);
  const TDateTime start = Now();
  fill(*FWorkBitmap, [this](std::int32_t count) { Gauge1->SetProgress(count); });
  ShowWorkImageAt(100);
  Label1->SetCaption(ElapsedTimeText(start, Now()));
}
