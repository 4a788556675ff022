#include "engine/VisionViewChoice.h"

#include <algorithm>

VisionView ChooseVisionType(const VisionView& current, VisionType type) {
  if (current.type == type) {
    return current;
  }
  return {type, kMaxSeverityTenths};
}

VisionView StepViewSeverity(const VisionView& current, int steps) {
  if (!HasSeverity(current.type)) {
    return current;
  }
  return {current.type,
          std::clamp(current.severityTenths + steps, kLeastViewSeverityTenths, kMaxSeverityTenths)};
}
