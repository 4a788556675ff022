#include "engine/ConfusableScan.h"

#include "engine/OkLab.h"
#include "engine/RowChunks.h"
#include "engine/ShadeRowScan.h"
#include "engine/SimulatedRow.h"
#include "engine/SimulatedView.h"
#include "engine/SrgbTransfer.h"
#include "engine/WhitenMatchingPixels.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

namespace {

// A cell holds 8 values of each channel: 32 x 32 x 32 cells over the colours the view shows.
constexpr int kCellShift = 3;
constexpr int kCellsPerSide = 256 >> kCellShift;
constexpr int kCornersPerSide = kCellsPerSide + 1;
// Far above the rounding of the bounds, far below any distance worth typing: a cell is
// settled only when every colour in it is clearly inside or clearly outside.
constexpr double kMargin = 1e-9;

enum class Verdict : std::uint8_t { Outside, Inside, Undecided };

bool Within(ColourValue seen, const OkLab& target, double distance) {
  return DeltaEOk(OkLabOf(seen), target) <= distance;
}

// Runs visit(red, green, blue) for every point of a side x side x side grid, a red plane at a
// time on every processor.
template <typename Visit>
void ForEachGridPoint(int side, const Visit& visit) {
  ForEachRowChunk(
      side, 1, UsableThreads(),
      [&](int red, int /*endRed*/) {
        for (int green = 0; green < side; ++green) {
          for (int blue = 0; blue < side; ++blue) {
            visit(red, green, blue);
          }
        }
      },
      [](int /*firstRed*/, int /*endRed*/) {});
}

// Which cells of seen colours lie wholly within the distance of the target, which wholly
// outside, and which must be looked at colour by colour. The cone roots grow with every
// channel, so a cell's colours have their roots in the box between those of its least and its
// greatest corner; OKLab is linear in the roots, so the box's corners bound the OKLab of the
// cell's colours and, the distance being convex, the farthest of them bounds its distance.
class CellVerdicts {
public:
  CellVerdicts(const OkLab& target, double distance) {
    std::vector<ConeRoots> corners(std::size_t{kCornersPerSide} * kCornersPerSide *
                                   kCornersPerSide);
    const auto cornerIndex = [](int red, int green, int blue) {
      return (static_cast<std::size_t>(red) * kCornersPerSide + static_cast<std::size_t>(green)) *
                 kCornersPerSide +
             static_cast<std::size_t>(blue);
    };
    const auto linear = [](int corner) {
      return LinearFromSrgb(static_cast<std::uint8_t>(std::min(corner << kCellShift, 255)));
    };
    ForEachGridPoint(kCornersPerSide, [&](int red, int green, int blue) {
      corners[cornerIndex(red, green, blue)] =
          ConeRootsOfLinearSrgb({linear(red), linear(green), linear(blue)});
    });
    verdicts_.resize(std::size_t{1} << (3 * (8 - kCellShift)));
    ForEachGridPoint(kCellsPerSide, [&](int red, int green, int blue) {
      verdicts_[CellIndex(red, green, blue)] =
          Judge(corners[cornerIndex(red, green, blue)],
                corners[cornerIndex(red + 1, green + 1, blue + 1)], target, distance);
    });
  }

  // The verdict on the cell of a colour given by its 8-bit channels.
  Verdict Of(int red, int green, int blue) const {
    return verdicts_[CellIndex(red >> kCellShift, green >> kCellShift, blue >> kCellShift)];
  }

private:
  static std::size_t CellIndex(int red, int green, int blue) {
    return (static_cast<std::size_t>(red) * kCellsPerSide + static_cast<std::size_t>(green)) *
               kCellsPerSide +
           static_cast<std::size_t>(blue);
  }

  static Verdict Judge(const ConeRoots& least, const ConeRoots& greatest, const OkLab& target,
                       double distance) {
    OkLab low{2, 2, 2};
    OkLab high{-2, -2, -2};
    double farthest = 0;
    for (int corner = 0; corner < 8; ++corner) {
      const OkLab lab = OkLabFromConeRoots({(corner & 1) != 0 ? greatest.l : least.l,
                                            (corner & 2) != 0 ? greatest.m : least.m,
                                            (corner & 4) != 0 ? greatest.s : least.s});
      low = {std::min(low.lightness, lab.lightness), std::min(low.a, lab.a),
             std::min(low.b, lab.b)};
      high = {std::max(high.lightness, lab.lightness), std::max(high.a, lab.a),
              std::max(high.b, lab.b)};
      farthest = std::max(farthest, DeltaEOk(lab, target));
    }
    if (farthest <= distance - kMargin) {
      return Verdict::Inside;
    }
    const OkLab nearestInBox{std::clamp(target.lightness, low.lightness, high.lightness),
                             std::clamp(target.a, low.a, high.a),
                             std::clamp(target.b, low.b, high.b)};
    if (DeltaEOk(nearestInBox, target) > distance + kMargin) {
      return Verdict::Outside;
    }
    return Verdict::Undecided;
  }

  std::vector<Verdict> verdicts_;
};

}  // namespace

void ScanConfusable(RasterRows& raster, const Confusable& confusable,
                    const ProgressCallback& progress) {
  const RowSimulator simulator(confusable.view);
  const OkLab target = OkLabOf(SimulatedColour(confusable.pick, confusable.view));
  const CellVerdicts cells(target, confusable.distance);
  const int width = raster.Width();
  const int height = raster.Height();
  const std::vector<std::uint8_t*> rows = RowPointers(raster, height);
  ForEachRowChunk(
      height, kViewChunkRows, ThreadsForPixels(static_cast<long long>(width) * height),
      [&](int firstRow, int endRow) {
        std::vector<std::uint8_t> seen(3 * static_cast<std::size_t>(width));
        for (int y = firstRow; y < endRow; ++y) {
          std::uint8_t* row = rows[static_cast<std::size_t>(y)];
          simulator.SimulateRow(row, seen.data(), width);
          for (int x = 0; x < width; ++x) {
            const std::uint8_t* colour = PixelOfRow(seen.data(), x);
            const Verdict verdict = cells.Of(colour[2], colour[1], colour[0]);
            if (verdict == Verdict::Inside ||
                (verdict == Verdict::Undecided &&
                 Within(ColourValue::FromChannels(colour[2], colour[1], colour[0]), target,
                        confusable.distance))) {
              WhitenPixel(PixelOfRow(row, x));
            }
          }
        }
      },
      [&](int firstRow, int endRow) {
        for (int y = firstRow; y < endRow; ++y) {
          progress(width * (y + 1));
        }
      });
}

void ScanConfusableReference(RasterRows& raster, const Confusable& confusable,
                             const ProgressCallback& progress) {
  const OkLab target = OkLabOf(SimulatedColour(confusable.pick, confusable.view));
  WhitenMatchingPixels(
      raster,
      [&](ColourValue colour) {
        return Within(SimulatedColour(colour, confusable.view), target, confusable.distance);
      },
      progress);
}
