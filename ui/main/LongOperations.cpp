#include "LongOperations.h"

#include "CubeGenerator.h"
#include "DateTime.h"
#include "DocumentView.h"
#include "ShadeBandScan.h"
#include "StrToInt.h"

#include <cstdint>
#include <utility>

namespace {

// A box's integer as a percentage or channel: taken modulo 256.
std::uint8_t ByteOf(const TEdit& edit) {
  return static_cast<std::uint8_t>(StrToInt(edit.Text()));
}

}  // namespace

LongOperations::LongOperations(PictureDocument& document, TForm& form, TImage& view, TGauge& gauge,
                               TLabel& elapsed, TScanBoxes boxes, PictureCaption& caption)
    : FDocument(document),
      FForm(form),
      FView(view),
      FGauge(gauge),
      FElapsed(elapsed),
      FBoxes(boxes),
      FCaption(caption) {}

void LongOperations::MakeCube() {
  Run(
      [this] {
        // The generator writes every byte of it.
        auto cube = TBitmap::Unfilled(kCubeSide, kCubeSide, TPixelFormat::pf24bit);
        FView.Picture().Clear();
        FDocument.ReleaseShown();
        return cube;
      },
      [](TBitmap& cube, const ProgressCallback& progress) { GenerateCube(cube, progress); },
      PictureDocument::TPictureOrigin{});
}

void LongOperations::Scan() {
  ShadeBand band;
  Run(
      [this, &band] {
        // This order decides which error shows first when several boxes are invalid.
        band.start = ByteOf(FBoxes.start);
        band.end = ByteOf(FBoxes.end);
        const std::uint8_t blue = ByteOf(FBoxes.blue);
        const std::uint8_t green = ByteOf(FBoxes.green);
        const std::uint8_t red = ByteOf(FBoxes.red);
        band.target = ColourValue::FromChannels(red, green, blue);
        RequireShownPicture(FDocument, "scan");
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
      FDocument.Origin());
}

void LongOperations::Run(const std::function<std::unique_ptr<TBitmap>()>& prepare,
                         const std::function<void(TBitmap&, const ProgressCallback&)>& fill,
                         const PictureDocument::TPictureOrigin& origin) {
  FGauge.SetProgress(0);
  std::unique_ptr<TBitmap> image = prepare();
  FGauge.SetMaxValue(image->Width() * image->Height());
  const PictureDocument::TPictureOrigin before = FDocument.Origin();
  TDateTime start{};
  FDocument.NewWorkPicture(std::move(image), origin, ScrollPlaceOf(FForm), [&](TBitmap& work) {
    FCaption.ShowOriginChange(before);
    start = Now();
    fill(work, [this](std::int32_t count) { FGauge.SetProgress(count); });
  });
  ShowDocumentPicture(FView, FDocument);
  FElapsed.SetCaption(ElapsedTimeText(start, Now()));
}
