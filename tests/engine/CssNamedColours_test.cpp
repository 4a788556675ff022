#include "engine/CssNamedColours.h"

#include "tests/support/ColourValuePrinter.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace {

ColourValue Rgb(int red, int green, int blue) {
  return ColourValue::FromChannels(red, green, blue);
}

ColourValue ColourNamed(std::string_view name) {
  for (const CssNamedColour& named : CssNamedColours()) {
    if (named.name == name) {
      return named.colour;
    }
  }
  ADD_FAILURE() << "no colour named " << name;
  return clInvalidColour;
}

TEST(CssNamedColours, Has148NamesInStrictAlphabeticalOrder) {
  const auto named = CssNamedColours();
  ASSERT_EQ(named.size(), 148u);
  for (std::size_t i = 1; i < named.size(); ++i) {
    EXPECT_LT(named[i - 1].name, named[i].name) << "at " << i;
  }
  for (const CssNamedColour& c : named) {
    EXPECT_FALSE(c.colour.IsSystemColour()) << c.name;
    EXPECT_EQ(c.colour.Raw() >> 24, 0u) << c.name;
  }
}

TEST(CssNamedColours, NamesOneColourTwiceExactlyForTheKnownTwins) {
  std::map<std::uint32_t, std::set<std::string>> namesOf;
  for (const CssNamedColour& c : CssNamedColours()) {
    namesOf[c.colour.Raw()].insert(std::string(c.name));
  }
  std::set<std::set<std::string>> twins;
  for (const auto& [colour, names] : namesOf) {
    if (names.size() > 1) {
      twins.insert(names);
    }
  }
  const std::set<std::set<std::string>> expected{
      {"aqua", "cyan"},           {"fuchsia", "magenta"},
      {"darkgray", "darkgrey"},   {"darkslategray", "darkslategrey"},
      {"dimgray", "dimgrey"},     {"gray", "grey"},
      {"lightgray", "lightgrey"}, {"lightslategray", "lightslategrey"},
      {"slategray", "slategrey"},
  };
  EXPECT_EQ(twins, expected);
  EXPECT_EQ(namesOf.size(), 139u);
}

// The sixteen classic colours, the ones where CSS departs from the X11 table it grew from, and
// the latest addition.
TEST(CssNamedColours, HoldsTheWellKnownValues) {
  const std::vector<std::pair<std::string_view, ColourValue>> known{
      {"black", Rgb(0, 0, 0)},           {"silver", Rgb(192, 192, 192)},
      {"gray", Rgb(128, 128, 128)},      {"white", Rgb(255, 255, 255)},
      {"maroon", Rgb(128, 0, 0)},        {"red", Rgb(255, 0, 0)},
      {"purple", Rgb(128, 0, 128)},      {"fuchsia", Rgb(255, 0, 255)},
      {"green", Rgb(0, 128, 0)},         {"lime", Rgb(0, 255, 0)},
      {"olive", Rgb(128, 128, 0)},       {"yellow", Rgb(255, 255, 0)},
      {"navy", Rgb(0, 0, 128)},          {"blue", Rgb(0, 0, 255)},
      {"teal", Rgb(0, 128, 128)},        {"aqua", Rgb(0, 255, 255)},
      {"orange", Rgb(255, 165, 0)},      {"rebeccapurple", Rgb(102, 51, 153)},
      {"aliceblue", Rgb(240, 248, 255)}, {"yellowgreen", Rgb(154, 205, 50)},
      {"darkgray", Rgb(169, 169, 169)},  {"lightgoldenrodyellow", Rgb(250, 250, 210)},
  };
  for (const auto& [name, colour] : known) {
    EXPECT_EQ(ColourNamed(name), colour) << name;
  }
}

}  // namespace
