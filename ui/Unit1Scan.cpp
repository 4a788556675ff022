#include "Unit1.h"

#include "DateTime.h"
#include "Exceptions.h"
#include "ShadeBandScan.h"
#include "StrToInt.h"

#include <cstdint>

namespace {

// A box's integer as a percentage or channel: taken modulo 256.
std::uint8_t ByteOf(const TEdit& edit) {
  return static_cast<std::uint8_t>(StrToInt(edit.Text()));
}

}  // namespace

void TForm1::Button4Click(TObject* /*Sender*/) {
  Gauge1->SetProgress(0);
  // This order decides which error shows first when several boxes are invalid.
  ShadeBand band;
  band.start = ByteOf(*Edit1);
  band.end = ByteOf(*Edit2);
  const std::uint8_t blue = ByteOf(*Edit5);
  const std::uint8_t green = ByteOf(*Edit4);
  const std::uint8_t red = ByteOf(*Edit3);
  band.target = ColourValue::FromChannels(red, green, blue);
  if (!Image3->Picture().HasPixels()) {
    throw Exception("There is no picture to scan yet: click \"Set BitMap\" first");
  }

  const CrossLift lift(*this);
  auto work = std::make_unique<TBitmap>();
  work->Assign(*Image3->Picture().Bitmap());
  work->SetPixelFormat(TPixelFormat::pf24bit);
  FWorkBitmap = std::move(work);
  // Every pixel is examined, so a complete scan of any picture ends at 100 %.
  Gauge1->SetMaxValue(FWorkBitmap->Width() * FWorkBitmap->Height());
  const TDateTime start = Now();
  ScanShadeBand(*FWorkBitmap, band, [this](std::int32_t count) { Gauge1->SetProgress(count); });
  Image3->Picture().Assign(*FWorkBitmap);
  Label1->SetCaption(ElapsedTimeText(start, Now()));
}
