#include "bench/ProcessMemory.h"

#include <fstream>
#include <string>

namespace {

// A field of /proc/self/status ("VmRSS:", "VmHWM:"), in bytes.
std::int64_t StatusField(const std::string& field) {
  std::ifstream status("/proc/self/status");
  std::string key;
  std::int64_t kib = 0;
  while (status >> key) {
    if (key == field) {
      status >> kib;
      return kib * 1024;
    }
    status.ignore(1 << 12, '\n');
  }
  return 0;
}

}  // namespace

std::int64_t ResidentBytes() {
  return StatusField("VmRSS:");
}

std::int64_t PeakResidentBytes() {
  return StatusField("VmHWM:");
}

void ResetPeakResident() {
  // Writing 5 to clear_refs resets the peak (VmHWM) to the current resident size.
  std::ofstream("/proc/self/clear_refs") << "5";
}
