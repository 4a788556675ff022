#include "engine/ColourSet.h"

#include <bit>

// Without the processor's own instruction, which the baseline x86-64 lacks, each word's count is
// a call; a picture's count is then a pass over 2 MiB on one thread taking several times longer.
#if defined(__x86_64__) && defined(__GNUC__)
__attribute__((target_clones("popcnt", "default")))
#endif
std::int64_t
ColourSet::Count() const {
  std::int64_t count = 0;
  for (const std::uint64_t word : words_) {
    count += std::popcount(word);
  }
  return count;
}
