#include "engine/VisionViewText.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

struct TextCase {
  VisionView view;
  std::string label;
  std::string title;
  std::string seenAsForRed;
};

void PrintTo(const TextCase& c, std::ostream* out) {
  *out << c.label;
}

class VisionViewTexts : public testing::TestWithParam<TextCase> {};

TEST_P(VisionViewTexts, NameTheViewAndItsSeverity) {
  const TextCase& c = GetParam();
  EXPECT_EQ(VisionViewLabel(c.view), c.label);
  EXPECT_EQ(VisionTitleSuffix(c.view), c.title);
  EXPECT_EQ(SeenAsLine(clRed, c.view), c.seenAsForRed);
}

INSTANTIATE_TEST_SUITE_P(
    Views, VisionViewTexts,
    testing::ValuesIn(std::vector<TextCase>{
        {{VisionType::Deutan, 10},
         "deutan 100%",
         " [deutan 100%]",
         "Seen as #A39000 (deutan 100%)"},
        {{VisionType::Deutan, 5}, "deutan 50%", " [deutan 50%]", "Seen as #C37600 (deutan 50%)"},
        {{VisionType::Protan, 10},
         "protan 100%",
         " [protan 100%]",
         "Seen as #6D5F00 (protan 100%)"},
        {{VisionType::Tritan, 1}, "tritan 10%", " [tritan 10%]", "Seen as #F72817 (tritan 10%)"},
        {{VisionType::Achromatopsia, 10},
         "achromatopsia",
         " [achromatopsia]",
         "Seen as #7F7F7F (achromatopsia)"},
        // Normal vision adds nothing to the title or the colour info.
        {{VisionType::Normal, 10}, "normal", "", ""},
    }));

}  // namespace
