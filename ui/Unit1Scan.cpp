#include "ui/Unit1.h"

#include "engine/ShadeBandScan.h"
#include "toolkit/base/Exceptions.h"
#include "toolkit/base/StrToInt.h"

#include <cstdint>

// "Scan": whitening every pixel that equals a shade of the channel boxes' colour.

namespace {

// A box's integer as a percentage or channel: taken modulo 256.
std::uint8_t ByteOf(const TEdit& edit) {
  return static_cast<std::uint8_t>(StrToInt(edit.Text()));
}

}  // namespace

void TForm1::Button4Click(TObject* /*Sender*/) {
  ShadeBand band;
  RunOnNewWorkImage(
      [this, &band] {
        // This order decides which error shows first when several boxes are invalid.
        band.start = ByteOf(*Edit1);
        band.end = ByteOf(*Edit2);
        const std::uint8_t blue = ByteOf(*Edit5);
        const std::uint8_t green = ByteOf(*Edit4);
        const std::uint8_t red = ByteOf(*Edit3);
        band.target = ColourValue::FromChannels(red, green, blue);
        RequireShownPicture("scan");
        auto work = std::make_unique<TBitmap>();
        work->Assign(FDocument.Shown());
        work->SetPixelFormat(TPixelFormat::pf24bit);
        return work;
      },
      // Every pixel is examined, so a complete scan of any picture ends at 100 %.
      [&band](TBitmap& work, const ProgressCallback& progress) {
        ScanShadeBand(work, band, progress);
      },
      // A scan of an opened picture is still that picture.
      Origin());
}
