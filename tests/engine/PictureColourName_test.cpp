#include "engine/PictureColourName.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

struct NameCase {
  PictureColour colour;
  std::string name;
};

void PrintTo(const NameCase& c, std::ostream* out) {
  *out << "share " << c.colour.share << " should be named \"" << c.name << "\"";
}

class PictureColourNameOf : public testing::TestWithParam<NameCase> {};

TEST_P(PictureColourNameOf, GivesTheShareAndTheNearestCssNameInWords) {
  EXPECT_EQ(PictureColourName(GetParam().colour), GetParam().name);
}

INSTANTIATE_TEST_SUITE_P(
    Colours, PictureColourNameOf,
    testing::Values(
        NameCase{{ColourValue::FromChannels(47, 79, 79), 0.362}, "36.2 % dark slate gray"},
        // Near a named colour, not on it.
        NameCase{{ColourValue::FromChannels(50, 80, 77), 0.1}, "10.0 % dark slate gray"},
        NameCase{{ColourValue::FromChannels(250, 250, 209), 0.5}, "50.0 % light goldenrod yellow"},
        // One colour, two names: the alphabetically first.
        NameCase{{ColourValue::FromChannels(0, 255, 255), 0.25}, "25.0 % aqua"},
        NameCase{{clWhite, 1.0}, "100.0 % white"},
        // To the nearest tenth of a percent, halves up.
        NameCase{{clBlack, 0.12349}, "12.3 % black"}, NameCase{{clBlack, 0.0995}, "10.0 % black"},
        NameCase{{clBlack, 0.0004}, "0.0 % black"}, NameCase{{clBlack, 0.0005}, "0.1 % black"}));

}  // namespace
