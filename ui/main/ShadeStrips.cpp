#include "ui/main/ShadeStrips.h"

#include "toolkit/base/Exceptions.h"
#include "toolkit/base/StrToInt.h"

#include <cstdint>
#include <string>

namespace {

// Strips are 50 pixels wide; the swatch stretches the lighter strip to 50 x 150, of which
// its 17 x 150 picture keeps the left columns.
constexpr int kStripWidth = 50;
constexpr TRect kSwatchStretch{0, 0, kStripWidth, 150};

// Percentages repeat every 256 steps; beyond this the strips would only cost memory and time.
constexpr std::int64_t kMaxStripSteps = 65536;

}  // namespace

ShadeStrips::ShadeStrips(TControls controls, const ColourPick& pick)
    : controls_(controls), pick_(pick) {}

void ShadeStrips::DrawShadeStrips() {
  const std::int32_t end = StrToInt(controls_.end.Text());
  const std::int32_t start = StrToInt(controls_.start.Text());
  // In 64 bits: the difference of two 32-bit values may not fit in 32.
  const std::int64_t steps = std::int64_t{end} - start;
  if (steps > kMaxStripSteps) {
    throw Exception("Too many shade steps: " + std::to_string(steps) + " (at most " +
                    std::to_string(kMaxStripSteps) + ").");
  }
  // A negative count leaves the views 0 pixels high.
  const int rows = steps <= 0 ? 0 : static_cast<int>(steps);
  FDrawnShades = StripShades(pick_.PickColor(), start, rows);
  controls_.lighter.SetHeight(rows);
  controls_.darker.SetHeight(rows);
  controls_.lighter.Picture().Clear();
  controls_.darker.Picture().Clear();
  if (rows <= 0) {
    return;
  }
  // The views make their white rasters now, at 50 x rows.
  TCanvas& lighter = controls_.lighter.Canvas();
  TCanvas& darker = controls_.darker.Canvas();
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

void ShadeStrips::UpdateSwatch() {
  // A lighter strip with no raster (never drawn, or cleared by an empty range) copies as an
  // empty raster, and an empty raster stretches to nothing: the swatch keeps its pixels.
  TBitmap strip;
  if (const TBitmap* picture = controls_.lighter.Picture().Bitmap()) {
    strip.Assign(*picture);
  }
  controls_.swatch.Canvas().StretchDraw(kSwatchStretch, strip);
}

void ShadeStrips::ClearSwatch() {
  controls_.swatch.Picture().Clear();
}

void ShadeStrips::FollowTrackBar(const TTrackBar& bar, TEdit& box) {
  box.SetText(std::to_string(bar.Position()));
  DrawShadeStrips();
  UpdateSwatch();
}
