#include "engine/NearestColourSearch.h"

#include "engine/ColourText.h"
#include "engine/EachPixel.h"
#include "engine/OkLab.h"
#include "engine/PresentColours.h"
#include "engine/SrgbTransfer.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <tuple>
#include <utility>
#include <vector>

namespace {

// How much lower than the exact least distance a block's bound is made, to cover the rounding
// of the few dozen operations on numbers near 1 that compute it (each off by about 1e-16).
constexpr double kRoundingAllowance = 1e-12;

struct Interval {
  double low;
  double high;
};

Interval Times(double factor, const Interval& x) {
  const double a = factor * x.low;
  const double b = factor * x.high;
  return {std::min(a, b), std::max(a, b)};
}

Interval Plus(const Interval& x, const Interval& y) {
  return {x.low + y.low, x.high + y.high};
}

Interval Product(const Interval& x, const Interval& y) {
  const double ends[4] = {x.low * y.low, x.low * y.high, x.high * y.low, x.high * y.high};
  return {*std::min_element(ends, ends + 4), *std::max_element(ends, ends + 4)};
}

double NearestToZero(const Interval& x) {
  if (x.low > 0) {
    return x.low;
  }
  return x.high < 0 ? -x.high : 0;
}

using Triple = std::array<double, 3>;
using Matrix = std::array<Triple, 3>;

Triple Cones(const ConeResponses& cones) {
  return {cones.l, cones.m, cones.s};
}

Triple Coordinates(const OkLab& lab) {
  return {lab.lightness, lab.a, lab.b};
}

// OKLab's two linear maps, read from their columns: cone responses from linear sRGB, and
// OKLab from cube-rooted cone responses.
struct OkLabMaps {
  OkLabMaps() {
    for (std::size_t column = 0; column < 3; ++column) {
      Triple unit{};
      unit[column] = 1;
      const Triple cones = Cones(ConeResponsesOf({unit[0], unit[1], unit[2]}));
      const Triple lab = Coordinates(OkLabFromConeRoots({unit[0], unit[1], unit[2]}));
      for (std::size_t row = 0; row < 3; ++row) {
        conesFromLinear[row][column] = cones[row];
        labFromRooted[row][column] = lab[row];
      }
    }
  }
  Matrix conesFromLinear{};
  Matrix labFromRooted{};
};

// Branch and bound over the blocks of the colour cube that the raster holds: a block is opened
// only while the least distance any of its colours could have is no more than the best found,
// so ties with the best are all found.
class NearestPresentColours {
public:
  NearestPresentColours(const PresentColours& present, ColourValue asked)
      : present_(present),
        asked_(OkLabOf(asked)),
        askedRoots_(
            RootsOf(Cones(ConeResponsesOf(LinearOf(asked.Red(), asked.Green(), asked.Blue()))))) {
    const ColourBlock whole;
    Visit(whole, LowerBound(whole));
  }

  double Distance() const { return best_; }
  // Every colour held at that distance.
  const std::vector<ColourValue>& Colours() const { return nearest_; }

private:
  static LinearRgb LinearOf(int red, int green, int blue) {
    return {LinearFromSrgb(static_cast<std::uint8_t>(red)),
            LinearFromSrgb(static_cast<std::uint8_t>(green)),
            LinearFromSrgb(static_cast<std::uint8_t>(blue))};
  }

  static Triple Linear(const LinearRgb& linear) { return {linear.red, linear.green, linear.blue}; }

  static Triple RootsOf(const Triple& cones) {
    return {std::cbrt(cones[0]), std::cbrt(cones[1]), std::cbrt(cones[2])};
  }

  // A lower bound of the distance of every colour of the block to the one asked for, from two
  // arguments (either holds; the greater is kept):
  // - Each cone response rises with every channel, so the block's responses lie between those
  //   of its darkest and its lightest corner, and OKLab's coordinates in the intervals the
  //   linear map makes of those. Loose where two cones move together and their difference
  //   counts, as in a and b.
  // - The mean value form: from the block's middle colour, a colour's rooted cone responses
  //   move by the cube root's slope somewhere in the block's range times the move of the cone
  //   responses, itself linear in the moves of the linear channels. Multiplying the maps out
  //   before taking intervals keeps the cancellation of the cones, so this is tight for small
  //   blocks away from black (where the slope has no bound).
  double LowerBound(const ColourBlock& block) const {
    const int last = (1 << block.sideBits) - 1;
    const int half = 1 << (block.sideBits - 1);
    const LinearRgb darkest = LinearOf(block.red, block.green, block.blue);
    const LinearRgb lightest = LinearOf(block.red + last, block.green + last, block.blue + last);
    const Triple lowCones = Cones(ConeResponsesOf(darkest));
    const Triple highCones = Cones(ConeResponsesOf(lightest));
    const Triple lowRoots = RootsOf(lowCones);
    const Triple highRoots = RootsOf(highCones);
    Triple byBox{};
    for (std::size_t axis = 0; axis < 3; ++axis) {
      Interval sum{0, 0};
      for (std::size_t cone = 0; cone < 3; ++cone) {
        sum = Plus(
            sum, Times(maps_.labFromRooted[axis][cone],
                       {lowRoots[cone] - askedRoots_[cone], highRoots[cone] - askedRoots_[cone]}));
      }
      byBox[axis] = NearestToZero(sum);
    }
    double bound = Length(byBox);
    if (lowCones[0] > 0 && lowCones[1] > 0 && lowCones[2] > 0) {
      const ColourValue middle =
          ColourValue::FromChannels(block.red + half, block.green + half, block.blue + half);
      const Triple middleLinear = Linear(LinearOf(middle.Red(), middle.Green(), middle.Blue()));
      std::array<Interval, 3> channelMoves{};
      std::array<Interval, 3> slopes{};
      for (std::size_t i = 0; i < 3; ++i) {
        channelMoves[i] = {Linear(darkest)[i] - middleLinear[i],
                           Linear(lightest)[i] - middleLinear[i]};
        // The cube root's slope, r / (3 c) at c = r^3, falls as c rises.
        slopes[i] = {highRoots[i] / (3 * highCones[i]), lowRoots[i] / (3 * lowCones[i])};
      }
      const Triple fromMiddle = Coordinates(OkLabOf(middle));
      Triple byMeanValue{};
      for (std::size_t axis = 0; axis < 3; ++axis) {
        const double start = fromMiddle[axis] - Coordinates(asked_)[axis];
        Interval sum{start, start};
        for (std::size_t channel = 0; channel < 3; ++channel) {
          Interval weight{0, 0};
          for (std::size_t cone = 0; cone < 3; ++cone) {
            weight = Plus(weight, Times(maps_.labFromRooted[axis][cone] *
                                            maps_.conesFromLinear[cone][channel],
                                        slopes[cone]));
          }
          sum = Plus(sum, Product(weight, channelMoves[channel]));
        }
        byMeanValue[axis] = NearestToZero(sum);
      }
      bound = std::max(bound, Length(byMeanValue));
    }
    return bound - kRoundingAllowance;
  }

  static double Length(const Triple& v) {
    return std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]);
  }

  // NOLINTNEXTLINE(misc-no-recursion): six levels at most, the side halving from 256 to 4
  void Visit(const ColourBlock& block, double bound) {
    // The best may have fallen since the bound was weighed against it.
    if (bound > best_) {
      return;
    }
    if (block.sideBits == PresentColours::kSmallestSideBits) {
      for (const ColourValue colour : present_.In(block)) {
        Weigh(colour);
      }
      return;
    }
    // The likeliest first, so that the best falls early and prunes the rest: the children that
    // hold any colour, kept in rising order of their bounds.
    std::array<std::pair<double, ColourBlock>, 8> children;
    std::size_t count = 0;
    const int half = 1 << (block.sideBits - 1);
    for (int child = 0; child < 8; ++child) {
      const ColourBlock part{block.red + (child >> 2 & 1) * half,
                             block.green + (child >> 1 & 1) * half, block.blue + (child & 1) * half,
                             block.sideBits - 1};
      if (!present_.AnyIn(part)) {
        continue;
      }
      const double partBound = LowerBound(part);
      std::size_t at = count++;
      for (; at > 0 && children[at - 1].first > partBound; --at) {
        children[at] = children[at - 1];
      }
      children[at] = {partBound, part};
    }
    for (std::size_t i = 0; i < count; ++i) {
      Visit(children[i].second, children[i].first);
    }
  }

  void Weigh(ColourValue colour) {
    const double distance = DeltaEOk(OkLabOf(colour), asked_);
    if (distance < best_) {
      best_ = distance;
      nearest_.clear();
    }
    if (distance == best_) {
      nearest_.push_back(colour);
    }
  }

  const PresentColours& present_;
  const OkLab asked_;
  const Triple askedRoots_;
  const OkLabMaps maps_;
  double best_ = std::numeric_limits<double>::infinity();
  std::vector<ColourValue> nearest_;
};

bool EarlierInRowOrder(const PixelPosition& first, const PixelPosition& second) {
  return std::tie(first.y, first.x) < std::tie(second.y, second.x);
}

}  // namespace

std::optional<NearestColour> FindNearestColour(RasterRows& raster, ColourValue colour) {
  if (raster.Width() == 0 || raster.Height() == 0) {
    return std::nullopt;
  }
  const PresentColours present(raster);
  const NearestPresentColours nearest(present, colour);
  // Distinct colours exactly as near are rare; the first pixel of any of them is the answer.
  std::optional<PixelPosition> first;
  for (const ColourValue held : nearest.Colours()) {
    const PixelPosition at = FindColour(raster, held).value();
    if (!first || EarlierInRowOrder(at, *first)) {
      first = at;
    }
  }
  return NearestColour{first.value(), nearest.Distance()};
}

std::optional<NearestColour> FindNearestColourReference(RasterRows& raster, ColourValue colour) {
  const OkLab asked = OkLabOf(colour);
  std::optional<NearestColour> nearest;
  ForEachPixel(
      raster, [](std::int32_t) {},
      [&](std::uint8_t*, ColourValue held, int x, int y) {
        const double distance = DeltaEOk(OkLabOf(held), asked);
        if (!nearest || distance < nearest->distance) {
          nearest = NearestColour{{x, y}, distance};
        }
      });
  return nearest;
}

std::string NearestColourText(ColourValue asked, double distance) {
  // Written without the locale, which may put a comma for the point.
  std::array<char, 32> digits{};
  const std::to_chars_result written = std::to_chars(digits.data(), digits.data() + digits.size(),
                                                     distance, std::chars_format::fixed, 4);
  return "nearest to " + HexText(asked) + ": deltaE " + std::string(digits.data(), written.ptr);
}
