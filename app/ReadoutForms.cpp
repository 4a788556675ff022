#include "app/ReadoutForms.h"

#include "engine/ColourText.h"
#include "engine/CssColourText.h"

#include <algorithm>
#include <cstddef>

namespace {

constexpr TReadoutForm kForms[] = {
    {"hex", HexText}, {"rgb", RgbText},     {"hsl", HslText},
    {"hsv", HsvText}, {"hwb", HwbText},     {"lab", LabText},
    {"lch", LchText}, {"oklab", OkLabText}, {"oklch", OkLchText},
};

}  // namespace

std::span<const TReadoutForm> ReadoutForms() {
  return kForms;
}

const TReadoutForm* FindReadoutForm(std::string_view name) {
  const auto* found = std::find_if(std::begin(kForms), std::end(kForms),
                                   [name](const TReadoutForm& form) { return form.name == name; });
  return found == std::end(kForms) ? nullptr : found;
}

std::string ReadoutFormNames() {
  std::string names;
  for (std::size_t i = 0; i < std::size(kForms); ++i) {
    if (i > 0) {
      names += i + 1 == std::size(kForms) ? " or " : ", ";
    }
    names += kForms[i].name;
  }
  return names;
}
