#include "engine/ConfusableScan.h"

#include "engine/OkLab.h"
#include "engine/RowChunks.h"
#include "engine/ShadeRowScan.h"
#include "engine/SimulatedRow.h"
#include "engine/SimulatedView.h"
#include "engine/SrgbTransfer.h"
#include "engine/WhitenMatchingPixels.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cstddef>
#include <memory>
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

// DeltaEOk squared, without the care std::hypot takes over overflow, which costs more than
// the rest of a colour's test; it differs from DeltaEOk squared only in the last bits.
double SquaredDistance(const OkLab& first, const OkLab& second) {
  const double lightness = first.lightness - second.lightness;
  const double a = first.a - second.a;
  const double b = first.b - second.b;
  return lightness * lightness + a * a + b * b;
}

// Within, up to the last bits of the distance.
bool WithinSquared(ColourValue seen, const OkLab& target, double distance) {
  return distance >= 0 && SquaredDistance(OkLabOf(seen), target) <= distance * distance;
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

// Which seen colours lie within the distance of the target. Most cells of colours lie wholly
// within or wholly outside: the cone roots grow with every channel, so a cell's colours have
// their roots in the box between those of its least and its greatest corner; OKLab is linear
// in the roots, so the box's corners bound the OKLab of the cell's colours and, the distance
// being convex, the farthest of them bounds its distance. The colours of the other cells are
// worked out one by one, all of a cell's at its first use, for its colours come again and
// again (a view shows many colours alike).
class ConfusableColours {
public:
  ConfusableColours(const OkLab& target, double distance) : target_(target), distance_(distance) {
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
    slotOf_.resize(verdicts_.size());
    std::size_t slots = 0;
    for (std::size_t cell = 0; cell < verdicts_.size(); ++cell) {
      if (verdicts_[cell] == Verdict::Undecided) {
        slotOf_[cell] = static_cast<std::uint32_t>(slots++);
      }
    }
    slots_ = std::make_unique<Slot[]>(slots);
  }

  // Whether the colour given by its 8-bit channels lies within the distance; safe to ask from
  // several threads at once.
  bool Contains(int red, int green, int blue) const {
    const std::size_t cell = CellIndex(red >> kCellShift, green >> kCellShift, blue >> kCellShift);
    if (verdicts_[cell] != Verdict::Undecided) {
      return verdicts_[cell] == Verdict::Inside;
    }
    Slot& slot = slots_[slotOf_[cell]];
    if (slot.state.load(std::memory_order_acquire) != kReady) {
      int empty = kEmpty;
      if (!slot.state.compare_exchange_strong(empty, kFilling, std::memory_order_acquire)) {
        // Another thread is filling it.
        return WithinSquared(ColourValue::FromChannels(red, green, blue), target_, distance_);
      }
      Fill(slot, red & ~kCellMask, green & ~kCellMask, blue & ~kCellMask);
      slot.state.store(kReady, std::memory_order_release);
    }
    const auto bit = static_cast<unsigned>((red & kCellMask) << (2 * kCellShift) |
                                           (green & kCellMask) << kCellShift | (blue & kCellMask));
    return (slot.within[bit / 64] >> (bit % 64) & 1u) != 0;
  }

private:
  static constexpr int kCellMask = (1 << kCellShift) - 1;
  static constexpr int kEmpty = 0;
  static constexpr int kFilling = 1;
  static constexpr int kReady = 2;

  // The colours of one undecided cell, a bit each, once a thread has filled them in.
  struct Slot {
    std::atomic<int> state{kEmpty};
    std::array<std::uint64_t, (1u << (3 * kCellShift)) / 64> within{};
  };

  void Fill(Slot& slot, int firstRed, int firstGreen, int firstBlue) const {
    unsigned bit = 0;
    for (int red = firstRed; red <= firstRed + kCellMask; ++red) {
      for (int green = firstGreen; green <= firstGreen + kCellMask; ++green) {
        for (int blue = firstBlue; blue <= firstBlue + kCellMask; ++blue, ++bit) {
          if (WithinSquared(ColourValue::FromChannels(red, green, blue), target_, distance_)) {
            slot.within[bit / 64] |= std::uint64_t{1} << (bit % 64);
          }
        }
      }
    }
  }

  static std::size_t CellIndex(int red, int green, int blue) {
    return (static_cast<std::size_t>(red) * kCellsPerSide + static_cast<std::size_t>(green)) *
               kCellsPerSide +
           static_cast<std::size_t>(blue);
  }

  static Verdict Judge(const ConeRoots& least, const ConeRoots& greatest, const OkLab& target,
                       double distance) {
    OkLab low{2, 2, 2};
    OkLab high{-2, -2, -2};
    double farthestSquared = 0;
    for (int corner = 0; corner < 8; ++corner) {
      const OkLab lab = OkLabFromConeRoots({(corner & 1) != 0 ? greatest.l : least.l,
                                            (corner & 2) != 0 ? greatest.m : least.m,
                                            (corner & 4) != 0 ? greatest.s : least.s});
      low = {std::min(low.lightness, lab.lightness), std::min(low.a, lab.a),
             std::min(low.b, lab.b)};
      high = {std::max(high.lightness, lab.lightness), std::max(high.a, lab.a),
              std::max(high.b, lab.b)};
      farthestSquared = std::max(farthestSquared, SquaredDistance(lab, target));
    }
    const double inner = distance - kMargin;
    if (inner >= 0 && farthestSquared <= inner * inner) {
      return Verdict::Inside;
    }
    const OkLab nearestInBox{std::clamp(target.lightness, low.lightness, high.lightness),
                             std::clamp(target.a, low.a, high.a),
                             std::clamp(target.b, low.b, high.b)};
    const double outer = distance + kMargin;
    if (outer < 0 || SquaredDistance(nearestInBox, target) > outer * outer) {
      return Verdict::Outside;
    }
    return Verdict::Undecided;
  }

  OkLab target_;
  double distance_;
  std::vector<Verdict> verdicts_;
  std::vector<std::uint32_t> slotOf_;
  std::unique_ptr<Slot[]> slots_;
};

}  // namespace

void ScanConfusable(RasterRows& raster, const Confusable& confusable,
                    const ProgressCallback& progress) {
  const RowSimulator simulator(confusable.view);
  const OkLab target = OkLabOf(SimulatedColour(confusable.pick, confusable.view));
  const ConfusableColours confusables(target, confusable.distance);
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
            if (confusables.Contains(colour[2], colour[1], colour[0])) {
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
