#include "engine/NearestCssName.h"

#include "engine/CssNamedColours.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace {

// The alphabetically first name of a colour of the table.
std::string_view FirstNameOf(ColourValue colour) {
  for (const CssNamedColour& named : CssNamedColours()) {
    if (named.colour == colour) {
      return named.name;
    }
  }
  return {};
}

TEST(NearestCssName, NamesEveryNamedColourByItsFirstName) {
  for (const CssNamedColour& named : CssNamedColours()) {
    EXPECT_EQ(NearestCssName(named.colour), FirstNameOf(named.colour)) << named.name;
  }
  EXPECT_EQ(NearestCssName(ColourValue::FromChannels(0, 255, 255)), "aqua");
  EXPECT_EQ(NearestCssName(ColourValue::FromChannels(255, 0, 255)), "fuchsia");
  EXPECT_EQ(NearestCssName(ColourValue::FromChannels(128, 128, 128)), "gray");
}

struct BetweenCase {
  std::string hex;
  int red;
  int green;
  int blue;
  std::string nearest;
};

void PrintTo(const BetweenCase& c, std::ostream* out) {
  *out << c.hex << " should be nearest to " << c.nearest;
}

// Worked out separately; the last five are colours where the nearest in plain RGB distance is
// another name (given in the comment), so they show the perceptual distance at work.
std::vector<BetweenCase> BetweenCases() {
  return {
      {"#FE0101", 0xFE, 0x01, 0x01, "red"},
      {"#010101", 0x01, 0x01, 0x01, "black"},
      {"#FFFFFE", 0xFF, 0xFF, 0xFE, "white"},
      {"#01FEFE, between twins", 0x01, 0xFE, 0xFE, "aqua"},
      {"#FE01FE, between twins", 0xFE, 0x01, 0xFE, "fuchsia"},
      {"#7F7F80, between twins", 0x7F, 0x7F, 0x80, "gray"},
      {"#2F4F50, between twins", 0x2F, 0x4F, 0x50, "darkslategray"},
      {"#663398", 0x66, 0x33, 0x98, "rebeccapurple"},
      {"#336699 (RGB: steelblue)", 0x33, 0x66, 0x99, "royalblue"},
      {"#F08477 (RGB: lightcoral)", 0xF0, 0x84, 0x77, "salmon"},
      {"#96DAD4 (RGB: lightblue)", 0x96, 0xDA, 0xD4, "paleturquoise"},
      {"#348ADC (RGB: royalblue)", 0x34, 0x8A, 0xDC, "dodgerblue"},
      {"#95864F (RGB: gray)", 0x95, 0x86, 0x4F, "olive"},
  };
}

class NearestBetween : public testing::TestWithParam<BetweenCase> {};

TEST_P(NearestBetween, FindsThePerceptuallyNearestName) {
  const BetweenCase& c = GetParam();
  EXPECT_EQ(NearestCssName(ColourValue::FromChannels(c.red, c.green, c.blue)), c.nearest);
}

INSTANTIATE_TEST_SUITE_P(Between, NearestBetween, testing::ValuesIn(BetweenCases()));

TEST(NearestCssName, GivesTheSameAnswersOnSeveralThreadsAtOnce) {
  std::vector<std::string_view> answers(8);
  {
    std::vector<std::jthread> threads;
    threads.reserve(answers.size());
    for (std::string_view& answer : answers) {
      threads.emplace_back(
          [&answer] { answer = NearestCssName(ColourValue::FromChannels(0x33, 0x66, 0x99)); });
    }
  }
  for (const std::string_view answer : answers) {
    EXPECT_EQ(answer, "royalblue");
  }
}

}  // namespace
