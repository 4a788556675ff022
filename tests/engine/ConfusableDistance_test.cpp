#include "engine/ConfusableDistance.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

struct Accepted {
  std::string text;
  double value;
};

class AcceptedDistance : public testing::TestWithParam<Accepted> {};

TEST_P(AcceptedDistance, ReadsTheNumber) {
  const std::optional<double> distance = ParseConfusableDistance(GetParam().text);
  ASSERT_TRUE(distance.has_value()) << GetParam().text;
  EXPECT_EQ(*distance, GetParam().value);
}

INSTANTIATE_TEST_SUITE_P(Typed, AcceptedDistance,
                         testing::ValuesIn(std::vector<Accepted>{
                             {std::string(kDefaultConfusableDistanceText), 0.03},
                             {"0,03", 0.03},
                             {"1", 1.0},
                             {"1.0", 1.0},
                             {"1,000", 1.0},
                             {".5", 0.5},
                             {",25", 0.25},
                             {"0.000001", 0.000001},
                             {"  0.2\t", 0.2},
                         }));

class RefusedDistance : public testing::TestWithParam<std::string> {};

TEST_P(RefusedDistance, GivesNothingAndAMessageNamingTheRange) {
  EXPECT_EQ(ParseConfusableDistance(GetParam()), std::nullopt);
  EXPECT_EQ(ConfusableDistanceRefusal(GetParam()),
            "\"" + GetParam() +
                "\" is not a distance: type a number above 0 and at most 1, such as 0.03");
}

INSTANTIATE_TEST_SUITE_P(Typed, RefusedDistance,
                         testing::Values("", "   ", "0", "0.0", "0,000", "1.0001", "2", "-0.5",
                                         "+0.5", "0.5.1", "0,5,1", "0.5,1", "1e-2", "abc", "0.03x",
                                         ".", ",", "0 .03", "inf", "nan"));

}  // namespace
