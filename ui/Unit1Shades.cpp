#include "ui/Unit1.h"

#include "toolkit/base/Exceptions.h"
#include "toolkit/base/StrToInt.h"

#include <cstdint>
#include <string>

// The shade strips of the picked colour and the swatch stretched from the lighter one.

namespace {

// Strips are 50 pixels wide; the swatch stretches the lighter strip to 50 x 150, of which
// its 17 x 150 picture keeps the left columns.
constexpr int kStripWidth = 50;
constexpr TRect kSwatchStretch{0, 0, kStripWidth, 150};

// Percentages repeat every 256 steps; beyond this the strips would only cost memory and time.
constexpr std::int64_t kMaxStripSteps = 65536;

}  // namespace

void TForm1::DrawShadeStrips() {
  const std::int32_t end = StrToInt(Edit2->Text());
  const std::int32_t start = StrToInt(Edit1->Text());
  // In 64 bits: the difference of two 32-bit values may not fit in 32.
  const std::int64_t steps = std::int64_t{end} - start;
  if (steps > kMaxStripSteps) {
    throw Exception("Too many shade steps: " + std::to_string(steps) + " (at most " +
                    std::to_string(kMaxStripSteps) + ").");
  }
  // A negative count leaves the views 0 pixels high.
  const int rows = steps <= 0 ? 0 : static_cast<int>(steps);
  FDrawnShades = StripShades(FPickColor, start, rows);
  Image1->SetHeight(rows);
  Image2->SetHeight(rows);
  Image1->Picture().Clear();
  Image2->Picture().Clear();
  if (rows <= 0) {
    return;
  }
  // The views make their white rasters now, at 50 x rows.
  TCanvas& lighter = Image1->Canvas();
  TCanvas& darker = Image2->Canvas();
  for (int row = 0; row < rows; ++row) {
    const ShadeRow& shade = FDrawnShades.rows[static_cast<std::size_t>(row)];
    lighter.Pen().Color = shade.lighter;
    lighter.MoveTo(0, row);
    lighter.LineTo(kStripWidth, row);
    darker.Pen().Color = shade.darker;
    darker.MoveTo(0, row);
    darker.LineTo(kStripWidth, row);
  }
}

void TForm1::UpdateSwatch() {
  // A lighter strip with no raster (never drawn, or cleared by an empty range) copies as an
  // empty raster, and an empty raster stretches to nothing: the swatch keeps its pixels.
  TBitmap strip;
  if (const TBitmap* picture = Image1->Picture().Bitmap()) {
    strip.Assign(*picture);
  }
  Image4->Canvas().StretchDraw(kSwatchStretch, strip);
}

void TForm1::FollowTrackBar(const TTrackBar& bar, TEdit& box) {
  box.SetText(std::to_string(bar.Position()));
  DrawShadeStrips();
  UpdateSwatch();
}

void TForm1::TrackBar1Change(TObject* /*Sender*/) {
  FollowTrackBar(*TrackBar1, *Edit1);
}
void TForm1::TrackBar2Change(TObject* /*Sender*/) {
  FollowTrackBar(*TrackBar2, *Edit2);
}
void TForm1::Button3Click(TObject* /*Sender*/) {
  DrawShadeStrips();
}
void TForm1::Button10Click(TObject* /*Sender*/) {
  UpdateSwatch();
}
void TForm1::Button11Click(TObject* /*Sender*/) {
  Image4->Picture().Clear();
}
