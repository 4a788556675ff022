#include "ui/main/LongOperations.h"

#include "engine/CubeGenerator.h"
#include "engine/ShadeBandScan.h"
#include "toolkit/base/DateTime.h"
#include "toolkit/base/StrToInt.h"
#include "ui/main/DocumentView.h"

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
    : document_(document),
      form_(form),
      view_(view),
      gauge_(gauge),
      elapsed_(elapsed),
      boxes_(boxes),
      caption_(caption) {}

void LongOperations::MakeCube() {
  Run(
      [this] {
        // The generator writes every byte of it.
        auto cube = TBitmap::Unfilled(kCubeSide, kCubeSide, TPixelFormat::pf24bit);
        view_.Picture().Clear();
        document_.ReleaseShown();
        return cube;
      },
      [](TBitmap& cube, const ProgressCallback& progress) { GenerateCube(cube, progress); },
      PictureDocument::TPictureOrigin{});
}

void LongOperations::Scan() {
  ShadeBand band;
  ChangeShownPicture(
      "scan",
      [this, &band] {
        // This order decides which error shows first when several boxes are invalid.
        band.start = ByteOf(boxes_.start);
        band.end = ByteOf(boxes_.end);
        const std::uint8_t blue = ByteOf(boxes_.blue);
        const std::uint8_t green = ByteOf(boxes_.green);
        const std::uint8_t red = ByteOf(boxes_.red);
        band.target = ColourValue::FromChannels(red, green, blue);
      },
      // Every pixel is examined, so a complete scan of any picture ends at 100 %.
      [&band](TBitmap& work, const ProgressCallback& progress) {
        ScanShadeBand(work, band, progress);
      });
}

void LongOperations::ChangeShownPicture(
    const std::string& action, const std::function<void()>& readInputs,
    const std::function<void(TBitmap&, const ProgressCallback&)>& change) {
  Run(
      [this, &action, &readInputs] {
        readInputs();
        RequireShownPicture(document_, action);
        auto work = std::make_unique<TBitmap>();
        work->Assign(document_.Shown());
        work->SetPixelFormat(TPixelFormat::pf24bit);
        return work;
      },
      change,
      // A change of an opened picture is still that picture.
      document_.Origin());
}

void LongOperations::Run(const std::function<std::unique_ptr<TBitmap>()>& prepare,
                         const std::function<void(TBitmap&, const ProgressCallback&)>& fill,
                         const PictureDocument::TPictureOrigin& origin) {
  gauge_.SetProgress(0);
  std::unique_ptr<TBitmap> image = prepare();
  gauge_.SetMaxValue(image->Width() * image->Height());
  const PictureDocument::TPictureOrigin before = document_.Origin();
  TDateTime start{};
  document_.NewWorkPicture(std::move(image), origin, ScrollPlaceOf(form_), [&](TBitmap& work) {
    caption_.ShowOriginChange(before);
    start = Now();
    fill(work, [this](std::int32_t count) { gauge_.SetProgress(count); });
  });
  ShowDocumentPicture(view_, document_);
  elapsed_.SetCaption(ElapsedTimeText(start, Now()));
}
