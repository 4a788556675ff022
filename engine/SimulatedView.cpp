#include "engine/SimulatedView.h"

#include "engine/EachPixel.h"
#include "engine/RowChunks.h"
#include "engine/ShadeRowScan.h"
#include "engine/SimulatedRow.h"

#include <cstddef>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

void RequireSameSize(RasterRows& source, RasterRows& destination) {
  if (source.Width() != destination.Width() || source.Height() != destination.Height()) {
    throw std::invalid_argument("The picture to show the view in is " +
                                std::to_string(destination.Width()) + " x " +
                                std::to_string(destination.Height()) + " pixels, not the " +
                                std::to_string(source.Width()) + " x " +
                                std::to_string(source.Height()) + " of the picture seen");
  }
}

}  // namespace

void SimulateView(RasterRows& source, RasterRows& destination, const VisionView& view,
                  const ProgressCallback& progress) {
  RequireSameSize(source, destination);
  const RowSimulator simulator(view);
  const int width = source.Width();
  const int height = source.Height();
  const std::vector<std::uint8_t*> from = RowPointers(source, height);
  const std::vector<std::uint8_t*> to = RowPointers(destination, height);
  ForEachRowChunk(
      height, kViewChunkRows, ThreadsForPixels(static_cast<long long>(width) * height),
      [&](int firstRow, int endRow) {
        for (int y = firstRow; y < endRow; ++y) {
          const auto row = static_cast<std::size_t>(y);
          simulator.SimulateRow(from[row], to[row], width);
        }
      },
      [&](int firstRow, int endRow) {
        for (int y = firstRow; y < endRow; ++y) {
          progress(width * (y + 1));
        }
      });
}

void SimulateViewReference(RasterRows& source, RasterRows& destination, const VisionView& view,
                           const ProgressCallback& progress) {
  RequireSameSize(source, destination);
  // A bad view is refused even for an empty picture, as SimulateView refuses it.
  ViewMatrix(view);
  ForEachPixel(source, progress, [&](std::uint8_t*, ColourValue colour, int x, int y) {
    const ColourValue seen = SimulatedColour(colour, view);
    std::uint8_t* out = PixelOfRow(destination.ScanLine(y), x);
    out[0] = seen.Blue();
    out[1] = seen.Green();
    out[2] = seen.Red();
  });
}
