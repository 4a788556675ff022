#include "engine/LeastContrastRatio.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace {

struct AcceptedCase {
  std::string text;
  double ratio;
};

void PrintTo(const AcceptedCase& c, std::ostream* out) {
  *out << "\"" << c.text << "\" should read as " << c.ratio;
}

class AcceptedRatios : public testing::TestWithParam<AcceptedCase> {};

TEST_P(AcceptedRatios, ReadAsTheirNumber) {
  const AcceptedCase& c = GetParam();
  EXPECT_EQ(ParseLeastContrastRatio(c.text), std::optional<double>(c.ratio));
}

INSTANTIATE_TEST_SUITE_P(Typed, AcceptedRatios,
                         testing::ValuesIn(std::vector<AcceptedCase>{
                             {"4.5", 4.5},
                             {"4,5", 4.5},
                             {"1", 1.0},
                             {"21", 21.0},
                             {"21.0", 21.0},
                             {"21,000", 21.0},
                             {"1.0", 1.0},
                             {"7", 7.0},
                             {"7.", 7.0},
                             {"07", 7.0},
                             {" 3 ", 3.0},
                             {"\t3,25\t", 3.25},
                             {"20.999", 20.999},
                             {"1.000001", 1.000001},
                             {"4.49996", 4.49996},
                         }));

class RefusedRatios : public testing::TestWithParam<std::string> {};

TEST_P(RefusedRatios, GiveNothing) {
  EXPECT_EQ(ParseLeastContrastRatio(GetParam()), std::nullopt);
}

INSTANTIATE_TEST_SUITE_P(Typed, RefusedRatios,
                         testing::Values("", " ", "\t", "abc", ".", ",", "0", "0.99", ",5",
                                         ".9999999", "21.01", "21,0001", "22", "100", "-4.5",
                                         "+4.5", "4.5.1", "4,5,0", "4.,5", "1e1", "4 .5", "4. 5",
                                         "4.5x", "x4.5", "4.5:1", "4½", "\n4.5",
                                         "1" + std::string(400, '0')));

TEST(LeastContrastRatio, TheFirstTextIsTheAALevel) {
  EXPECT_EQ(ParseLeastContrastRatio(kFirstLeastContrastRatioText), std::optional<double>(4.5));
}

TEST(LeastContrastRatio, RefusalNamesTheRangeAndTheText) {
  EXPECT_EQ(LeastContrastRatioRefusal("abc"), "Not a contrast ratio from 1 to 21: \"abc\"");
  EXPECT_EQ(LeastContrastRatioRefusal(""), "Not a contrast ratio from 1 to 21: \"\"");
  EXPECT_EQ(LeastContrastRatioRefusal(" 22 "), "Not a contrast ratio from 1 to 21: \" 22 \"");
}

}  // namespace
