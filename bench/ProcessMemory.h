#pragma once

#include <cstdint>

// The process's resident memory, from /proc/self/status, in bytes.
std::int64_t ResidentBytes();
// The most resident memory the process had since the last ResetPeakResident().
std::int64_t PeakResidentBytes();
void ResetPeakResident();
