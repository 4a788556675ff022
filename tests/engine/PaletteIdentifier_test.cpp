#include "engine/PaletteIdentifier.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace {

struct IdentifierCase {
  std::vector<std::string_view> names;
  std::vector<std::string> identifiers;
};

class PaletteIdentifiersOf : public testing::TestWithParam<IdentifierCase> {};

TEST_P(PaletteIdentifiersOf, AreSafeAndUnique) {
  EXPECT_EQ(PaletteIdentifiers(GetParam().names), GetParam().identifiers);
}

INSTANTIATE_TEST_SUITE_P(
    Names, PaletteIdentifiersOf,
    testing::Values(IdentifierCase{{"Dark Slate Gray"}, {"dark-slate-gray"}},
                    IdentifierCase{{"  --Sky__blue!!  "}, {"sky-blue"}},
                    IdentifierCase{{"36.2 % dark slate gray"}, {"colour-36-2-dark-slate-gray"}},
                    IdentifierCase{{"Gr\xC3\xBCn"}, {"gr-n"}},
                    IdentifierCase{{"", "***"}, {"colour", "colour-2"}},
                    IdentifierCase{{"Red", "red", "RED"}, {"red", "red-2", "red-3"}},
                    // A number added to a duplicate does not take the name of a later swatch, nor
                    // one taken before.
                    IdentifierCase{{"a-2", "a", "a"}, {"a-2", "a", "a-3"}},
                    IdentifierCase{{"a", "a", "a-2"}, {"a", "a-2", "a-2-2"}}));

}  // namespace
