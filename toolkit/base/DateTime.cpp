#include "toolkit/base/DateTime.h"

#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

constexpr std::int64_t kMillisecondsPerDay = 24LL * 60 * 60 * 1000;

}  // namespace

TDateTime Now() {
  using Days = std::chrono::duration<double, std::ratio<86400>>;
  return std::chrono::duration_cast<Days>(std::chrono::system_clock::now().time_since_epoch())
      .count();
}

std::string ElapsedTimeText(TDateTime start, TDateTime end) {
  // Rounding once to whole milliseconds and splitting integers avoids a field that rounds
  // up on its own (59.9996 s showing as "00:00:60:000").
  const std::int64_t elapsed =
      std::llround((end - start) * static_cast<double>(kMillisecondsPerDay));
  // A negative difference shows its magnitude, as a time of day does not carry a sign.
  const std::int64_t timeOfDay = std::llabs(elapsed) % kMillisecondsPerDay;
  const auto field = [timeOfDay](std::int64_t unit, std::int64_t range) {
    return static_cast<int>(timeOfDay / unit % range);
  };
  char text[48];  // room for any int in each field, so the call can never truncate
  std::snprintf(text, sizeof text, "%02d:%02d:%02d:%03d", field(3600000, 24), field(60000, 60),
                field(1000, 60), field(1, 1000));
  return text;
}
