#include "engine/ShadeRamp.h"

#include "engine/GamutMapping.h"
#include "engine/OkLab.h"
#include "engine/SwatchColourModels.h"

#include <string>

std::vector<PaletteEntry> ShadeRamp(ColourValue colour, std::string_view stem) {
  const OkLab origin = OkLabOf(colour);
  std::vector<PaletteEntry> ramp;
  ramp.reserve(kShadeRampSteps.size());
  for (const ShadeRampStep& step : kShadeRampSteps) {
    // Hue and chroma are the polar form of (a, b), so keeping both keeps (a, b).
    const SrgbTriple shade = GamutMapped({step.lightness, origin.a, origin.b});
    ramp.push_back({ColourOfUnitRgb(shade.red, shade.green, shade.blue),
                    std::string(stem) + "-" + std::to_string(step.number)});
  }
  return ramp;
}
