#include "engine/DistinctColours.h"

#include "engine/EachPixel.h"
#include "engine/PictureTally.h"

#include <cstddef>
#include <memory>
#include <vector>

namespace {

struct SetTally {
  ColourSet set;
  void AddPixel(std::uint32_t key) { set.Insert(key); }
};

// The words one thread unites at a time.
constexpr std::size_t kUniteWords = 4096;

}  // namespace

ColourSet DistinctColours(RasterRows& picture) {
  std::vector<std::unique_ptr<SetTally>> tallies =
      TallyPicture<SetTally>(picture, [] { return std::make_unique<SetTally>(); });
  if (tallies.empty()) {
    return ColourSet();
  }
  ColourSet& united = tallies[0]->set;
  if (tallies.size() > 1) {
    ForEachBlock(ColourSet::kWords, kUniteWords, [&](std::size_t first, std::size_t end) {
      std::uint64_t* target = united.Words();
      for (std::size_t t = 1; t < tallies.size(); ++t) {
        const std::uint64_t* source = tallies[t]->set.Words();
        for (std::size_t i = first; i < end; ++i) {
          target[i] |= source[i];
        }
      }
    });
  }
  return std::move(united);
}

ColourSet DistinctColoursReference(RasterRows& picture) {
  ColourSet set;
  ForEachPixel(
      picture, [](std::int32_t) {},
      [&set](std::uint8_t*, ColourValue colour, int, int) {
        set.Insert(ColourSet::KeyOf(colour));
      });
  return set;
}
