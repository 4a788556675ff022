#pragma once

#include "engine/ProgressCallback.h"

#include <cstddef>
#include <cstdint>
#include <thread>
#include <vector>

// Records the progress values an operation reports and whether any arrived on a thread other
// than the one that made the log.
class ProgressLog {
public:
  ProgressCallback Callback() {
    return [this](std::int32_t count) {
      counts_.push_back(count);
      offCaller_ = offCaller_ || std::this_thread::get_id() != caller_;
    };
  }
  const std::vector<std::int32_t>& Counts() const { return counts_; }
  bool OffCaller() const { return offCaller_; }

private:
  std::thread::id caller_ = std::this_thread::get_id();
  std::vector<std::int32_t> counts_;
  bool offCaller_ = false;
};

// One count per row: every pixel of the rows so far.
inline std::vector<std::int32_t> CountsPerRow(int width, int height) {
  std::vector<std::int32_t> counts;
  counts.reserve(static_cast<std::size_t>(height));
  for (int y = 0; y < height; ++y) {
    counts.push_back(width * (y + 1));
  }
  return counts;
}
