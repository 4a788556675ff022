#include "engine/ShadeSet.h"

#include "engine/ShadeArithmetic.h"

#include <cstddef>

namespace {

constexpr std::size_t kColourCount = std::size_t{1} << 24;
constexpr std::size_t kPairCount = std::size_t{1} << 16;

void SetBit(std::vector<std::uint64_t>& bits, std::uint32_t index) {
  bits[index >> 6] |= std::uint64_t{1} << (index & 63u);
}

}  // namespace

ShadeSet::ShadeSet(const ShadeBand& band) : bits_(kColourCount / 64), pairs_(kPairCount / 64) {
  // No percentage at all when end < start.
  for (int p = band.start; p <= band.end; ++p) {
    const auto percent = static_cast<std::uint8_t>(p);
    Add(LightenColor(band.target, percent));
    Add(DarkenColor(band.target, percent));
  }
}

void ShadeSet::Add(ColourValue colour) {
  const std::uint32_t index = IndexOf(colour.Blue(), colour.Green(), colour.Red());
  SetBit(bits_, index);
  SetBit(pairs_, index >> 8);
  empty_ = false;
}
