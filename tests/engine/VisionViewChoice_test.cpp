#include "engine/VisionViewChoice.h"

#include "tests/support/VisionViewPrinter.h"

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

namespace {

using V = VisionType;

struct ChoiceCase {
  VisionView current;
  VisionType chosen;
  VisionView expected;
};

void PrintTo(const ChoiceCase& c, std::ostream* out) {
  PrintTo(c.current, out);
  *out << ", choosing ";
  PrintTo(VisionView{c.chosen, kMaxSeverityTenths}, out);
}

class ChoosingAView : public testing::TestWithParam<ChoiceCase> {};

TEST_P(ChoosingAView, StartsAtFullSeverityUnlessAlreadyInForce) {
  const ChoiceCase& c = GetParam();
  EXPECT_EQ(ChooseVisionType(c.current, c.chosen), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Choices, ChoosingAView,
                         testing::ValuesIn(std::vector<ChoiceCase>{
                             {{V::Normal, 10}, V::Deutan, {V::Deutan, 10}},
                             {{V::Deutan, 4}, V::Protan, {V::Protan, 10}},
                             {{V::Deutan, 4}, V::Deutan, {V::Deutan, 4}},
                             {{V::Tritan, 2}, V::Achromatopsia, {V::Achromatopsia, 10}},
                             {{V::Protan, 3}, V::Normal, {V::Normal, 10}},
                         }));

struct StepCase {
  VisionView current;
  int steps;
  VisionView expected;
};

void PrintTo(const StepCase& c, std::ostream* out) {
  PrintTo(c.current, out);
  *out << ", " << c.steps << " steps";
}

class SteppingTheSeverity : public testing::TestWithParam<StepCase> {};

TEST_P(SteppingTheSeverity, MovesByTenthsWithinTheRange) {
  const StepCase& c = GetParam();
  EXPECT_EQ(StepViewSeverity(c.current, c.steps), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Steps, SteppingTheSeverity,
                         testing::ValuesIn(std::vector<StepCase>{
                             {{V::Deutan, 10}, -1, {V::Deutan, 9}},
                             {{V::Deutan, 9}, 1, {V::Deutan, 10}},
                             {{V::Protan, 10}, 1, {V::Protan, 10}},
                             {{V::Tritan, 1}, -1, {V::Tritan, 1}},
                             {{V::Tritan, 2}, -1, {V::Tritan, 1}},
                             {{V::Protan, 5}, -9, {V::Protan, 1}},
                             {{V::Achromatopsia, 10}, -1, {V::Achromatopsia, 10}},
                             {{V::Normal, 10}, -1, {V::Normal, 10}},
                         }));

}  // namespace
