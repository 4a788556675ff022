#include "engine/NearestCssName.h"

#include "engine/CieLab.h"
#include "engine/Ciede2000.h"
#include "engine/CssNamedColours.h"

#include <cstddef>
#include <vector>

namespace {

std::vector<CieLab> NamedColoursInLab() {
  std::vector<CieLab> lab;
  for (const CssNamedColour& named : CssNamedColours()) {
    lab.push_back(CieLabOf(named.colour));
  }
  return lab;
}

}  // namespace

std::string_view NearestCssName(ColourValue colour) {
  static const std::vector<CieLab> namedLab = NamedColoursInLab();
  const auto named = CssNamedColours();
  const CieLab target = CieLabOf(colour);
  std::size_t nearest = 0;
  double nearestDistance = Ciede2000(target, namedLab[0]);
  // Only a strictly nearer name replaces the one found: the table is in alphabetical order.
  for (std::size_t i = 1; i < named.size(); ++i) {
    const double distance = Ciede2000(target, namedLab[i]);
    if (distance < nearestDistance) {
      nearest = i;
      nearestDistance = distance;
    }
  }
  return named[nearest].name;
}
