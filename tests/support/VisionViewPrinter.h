#pragma once

#include "engine/VisionDeficiency.h"

#include <ostream>

// Lets GoogleTest show a view by its type and severity instead of raw bytes.
inline void PrintTo(const VisionView& view, std::ostream* out) {
  constexpr const char* kNames[] = {"normal", "protan", "deutan", "tritan", "achromatopsia"};
  *out << kNames[static_cast<int>(view.type)] << " at " << view.severityTenths << " tenths";
}
