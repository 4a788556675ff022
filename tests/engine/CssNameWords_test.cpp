#include "engine/CssNameWords.h"

#include "engine/CssNamedColours.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace {

std::string WithoutSpaces(std::string_view words) {
  std::string joined;
  for (const char c : words) {
    if (c != ' ') {
      joined += c;
    }
  }
  return joined;
}

// Each name's words join back to the name, and are single words between single spaces.
TEST(CssNameWords, CoverEveryCssName) {
  const auto names = CssNamedColours();
  const auto words = CssNamesInWords();
  ASSERT_EQ(words.size(), names.size());
  for (std::size_t i = 0; i < names.size(); ++i) {
    EXPECT_EQ(WithoutSpaces(words[i]), names[i].name);
    EXPECT_FALSE(words[i].starts_with(' ') || words[i].ends_with(' ')) << words[i];
    EXPECT_EQ(words[i].find("  "), std::string_view::npos) << words[i];
    EXPECT_EQ(CssNameWords(names[i].name), words[i]);
  }
}

struct WordsCase {
  std::string_view name;
  std::string_view words;
};

class CssNameWordsOf : public testing::TestWithParam<WordsCase> {};

TEST_P(CssNameWordsOf, SpacesTheNamesWords) {
  EXPECT_EQ(CssNameWords(GetParam().name), GetParam().words);
}

INSTANTIATE_TEST_SUITE_P(
    Names, CssNameWordsOf,
    testing::Values(WordsCase{"darkslategray", "dark slate gray"},
                    WordsCase{"darkslategrey", "dark slate grey"},
                    WordsCase{"lightgoldenrodyellow", "light goldenrod yellow"},
                    WordsCase{"mediumspringgreen", "medium spring green"},
                    WordsCase{"rebeccapurple", "rebecca purple"},
                    WordsCase{"whitesmoke", "white smoke"},
                    // X11's one-word names stay one word.
                    WordsCase{"firebrick", "firebrick"}, WordsCase{"goldenrod", "goldenrod"},
                    WordsCase{"tan", "tan"},
                    // Not a CSS name, nor a part of one or one with more after it.
                    WordsCase{"darkslate", "darkslate"}, WordsCase{"tanx", "tanx"},
                    WordsCase{"Dark Slate Gray", "Dark Slate Gray"}, WordsCase{"", ""}));

}  // namespace
