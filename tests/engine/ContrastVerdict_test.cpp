#include "engine/ContrastVerdict.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

ColourValue Rgb(int red, int green, int blue) {
  return ColourValue::FromChannels(red, green, blue);
}

struct VerdictCase {
  std::string what;
  ColourValue colour;
  ColourValue background;
  std::string text;
};

void PrintTo(const VerdictCase& c, std::ostream* out) {
  *out << c.what << " should read \"" << c.text << "\"";
}

class ContrastVerdicts : public testing::TestWithParam<VerdictCase> {};

TEST_P(ContrastVerdicts, ReadAsTheColourInfoWindowShowsThem) {
  const VerdictCase& c = GetParam();
  EXPECT_EQ(ContrastVerdictText(c.colour, c.background), c.text);
}

// WCAG's own examples and colours right at each level's limit, where the rounded ratio shows
// the limit but the colour passes only the level below.
INSTANTIATE_TEST_SUITE_P(
    Known, ContrastVerdicts,
    testing::ValuesIn(std::vector<VerdictCase>{
        {"black on white", clBlack, clWhite, "On #FFFFFF: 21.00:1 AAA"},
        {"white on black", clWhite, clBlack, "On #000000: 21.00:1 AAA"},
        {"#595959 on white", Rgb(0x59, 0x59, 0x59), clWhite, "On #FFFFFF: 7.00:1 AAA"},
        {"6.99926 is only AA", Rgb(0, 80, 202), clWhite, "On #FFFFFF: 7.00:1 AA"},
        {"#767676 on white", Rgb(0x76, 0x76, 0x76), clWhite, "On #FFFFFF: 4.54:1 AA"},
        {"4.49996 is only AA large", Rgb(0, 137, 70), clWhite, "On #FFFFFF: 4.50:1 AA large"},
        {"#777777 on white", Rgb(0x77, 0x77, 0x77), clWhite, "On #FFFFFF: 4.48:1 AA large"},
        {"red on white", Rgb(255, 0, 0), clWhite, "On #FFFFFF: 4.00:1 AA large"},
        {"3.000002 is AA large", Rgb(250, 52, 255), clWhite, "On #FFFFFF: 3.00:1 AA large"},
        {"2.999998 passes nothing", Rgb(238, 86, 220), clWhite, "On #FFFFFF: 3.00:1"},
        {"blue on black", Rgb(0, 0, 255), clBlack, "On #000000: 2.44:1"},
        {"a colour on itself", Rgb(12, 200, 99), Rgb(12, 200, 99), "On #0CC863: 1.00:1"},
        {"the background named in capitals", Rgb(0, 0, 0), Rgb(0xAB, 0xCD, 0xEF),
         "On #ABCDEF: 12.71:1 AAA"},
        {"top bytes ignored", ColourValue(0x01000000u), ColourValue(0x80FFFFFFu),
         "On #FFFFFF: 21.00:1 AAA"},
    }));

TEST(ContrastVerdict, LevelsStartExactlyAtTheirLimits) {
  struct Limit {
    double ratio;
    ContrastLevel level;
  };
  for (const Limit& limit :
       {Limit{1.0, ContrastLevel::Fails}, Limit{2.9999999999, ContrastLevel::Fails},
        Limit{3.0, ContrastLevel::AALarge}, Limit{4.4999999999, ContrastLevel::AALarge},
        Limit{4.5, ContrastLevel::AA}, Limit{6.9999999999, ContrastLevel::AA},
        Limit{7.0, ContrastLevel::AAA}, Limit{21.0, ContrastLevel::AAA}}) {
    EXPECT_EQ(LevelWithLargeText(limit.ratio), limit.level) << limit.ratio;
  }
  EXPECT_STREQ(ContrastLevelName(ContrastLevel::AALarge), "AA large");
}

TEST(ContrastVerdict, NormalTextNeverPassesOnlyForLargeText) {
  EXPECT_EQ(NormalTextLevel(3.0), ContrastLevel::Fails);
  EXPECT_EQ(NormalTextLevel(4.4999999999), ContrastLevel::Fails);
}

TEST(ContrastVerdict, LineNamesWhatItIsAgainst) {
  EXPECT_EQ(ContrastLineText("white", 4.0, ContrastLevel::AALarge), "On white: 4.00:1 AA large");
  EXPECT_EQ(ContrastLineText("black", 2.4, ContrastLevel::Fails), "On black: 2.40:1");
  EXPECT_EQ(ContrastLineText("#000000", 21.0, ContrastLevel::AAA), "On #000000: 21.00:1 AAA");
}

}  // namespace
