#include "toolkit/base/QuotedText.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <ostream>
#include <string>
#include <string_view>

namespace {

std::string Repeat(std::string_view piece, std::size_t times) {
  std::string text;
  for (std::size_t i = 0; i < times; ++i) {
    text += piece;
  }
  return text;
}

struct QuotedCase {
  std::string name;
  std::string typed;
  std::string shown;
};

void PrintTo(const QuotedCase& c, std::ostream* os) {
  *os << c.name;
}

class QuotedTextTest : public testing::TestWithParam<QuotedCase> {};

TEST_P(QuotedTextTest, ShowsTheTypedTextAsItReads) {
  EXPECT_EQ(QuotedText(GetParam().typed), GetParam().shown);
}

const std::string k63Digits(63, '7');
const std::string k64Digits(64, '7');

const QuotedCase kVisible[] = {
    {"empty", "", ""},
    {"plain", "abc", "abc"},
    {"plain spaces", " 5 ", " 5 "},
    {"punctuation", "$-+.'\"", "$-+.'\""},
    {"a typed backslash stays", R"(\u00A0\x41\)", R"(\u00A0\x41\)"},
    {"two-byte letters", "\u00E9\u0416", "\u00E9\u0416"},
    {"three-byte sign", "\u20AC", "\u20AC"},
    {"four-byte symbol", "\U0001F600", "\U0001F600"},
    {"neighbours of hidden ranges", "\u00A1\u00AC\u00AE\u2010\u2030\u2065\uFFFC",
     "\u00A1\u00AC\u00AE\u2010\u2030\u2065\uFFFC"},
    {"the replacement character", "\uFFFD", "\uFFFD"},
};
INSTANTIATE_TEST_SUITE_P(Visible, QuotedTextTest, testing::ValuesIn(kVisible));

const QuotedCase kHidden[] = {
    {"no-break space", "5\u00A0", R"(5\u00A0)"},
    {"narrow no-break space", "5\u202F", R"(5\u202F)"},
    {"ideographic space", "\u3000+5", R"(\u3000+5)"},
    {"zero-width space", "5\u200B", R"(5\u200B)"},
    {"zero-width joiner and non-joiner", "\u200D\u200C", R"(\u200D\u200C)"},
    {"word joiner", "\u2060", R"(\u2060)"},
    {"byte-order mark", "\uFEFF-1", R"(\uFEFF-1)"},
    {"soft hyphen", "1\u00AD-2", R"(1\u00AD-2)"},
    // NOLINTNEXTLINE(misc-misleading-bidirectional): escapes, not the characters
    {"right-to-left override", "\u202E-12", R"(\u202E-12)"},
    {"left-to-right override and pop", "\u202D+1\u202C", R"(\u202D+1\u202C)"},
    // NOLINTNEXTLINE(misc-misleading-bidirectional): escapes, not the characters
    {"isolates", "\u2067-1\u2069\u2066\u2068", R"(\u2067-1\u2069\u2066\u2068)"},
    {"direction marks", "\u200E\u200F\u061C", R"(\u200E\u200F\u061C)"},
    {"line and paragraph separators", "\u2028\u2029", R"(\u2028\u2029)"},
    {"tab and line feed", "1\t2\n", R"(1\u00092\u000A)"},
    {"nul", std::string{'1', '\0', '2'}, R"(1\u00002)"},
    {"delete and a C1 control", "\x7F\u0085", R"(\u007F\u0085)"},
    {"escape", "\x1B[0m", R"(\u001B[0m)"},
    {"supplementary-plane format character", "1\U0001D173", R"(1\U0001D173)"},
    {"tag characters", "\U000E0001\U000E0041\U000E007F", R"(\U000E0001\U000E0041\U000E007F)"},
};
INSTANTIATE_TEST_SUITE_P(Hidden, QuotedTextTest, testing::ValuesIn(kHidden));

// Each byte that begins no well-formed sequence is shown alone; reading resumes at the next.
const QuotedCase kInvalidUtf8[] = {
    {"a byte that never occurs", "5\xFF", R"(5\xFF)"},
    {"a lone continuation byte", "1\x80+", R"(1\x80+)"},
    {"a sequence cut short by the end", "1\xE2\x82", R"(1\xE2\x82)"},
    {"a sequence cut short by a letter", "\xE2\x82z", R"(\xE2\x82z)"},
    {"a two-byte lead before a space", "\xC3 ", R"(\xC3 )"},
    {"an overlong slash", "\xC0\xAF", R"(\xC0\xAF)"},
    {"an overlong three-byte form", "\xE0\x80\xAF", R"(\xE0\x80\xAF)"},
    {"a surrogate", "\xED\xA0\x80", R"(\xED\xA0\x80)"},
    {"above U+10FFFF", "\xF4\x90\x80\x80", R"(\xF4\x90\x80\x80)"},
    {"a valid character after an invalid byte", "\xFE\u00E9", "\\xFE\u00E9"},
    {"the largest code point stays well-formed", "\xF4\x8F\xBF\xBF", "\xF4\x8F\xBF\xBF"},
};
INSTANTIATE_TEST_SUITE_P(InvalidUtf8, QuotedTextTest, testing::ValuesIn(kInvalidUtf8));

// Counted in typed characters: a code point or an invalid byte, whatever it takes to show.
const QuotedCase kLength[] = {
    {"exactly 64 digits", k64Digits, k64Digits},
    {"65 digits", k64Digits + "8", k64Digits + "..."},
    {"32,767 digits", std::string(32767, '9'), std::string(64, '9') + "..."},
    {"64 two-byte letters", Repeat("\u0416", 64), Repeat("\u0416", 64)},
    {"65 two-byte letters", Repeat("\u0416", 65), Repeat("\u0416", 64) + "..."},
    {"65 four-byte symbols", Repeat("\U0001F600", 65), Repeat("\U0001F600", 64) + "..."},
    {"an escape as the 64th of 64", k63Digits + "\u00A0", k63Digits + R"(\u00A0)"},
    {"an escape as the 64th of 65", k63Digits + "\u00A0+", k63Digits + R"(\u00A0...)"},
    {"an escape as the 65th", k64Digits + "\u00A0", k64Digits + "..."},
    {"65 invalid bytes", std::string(65, '\xFF'), Repeat(R"(\xFF)", 64) + "..."},
};
INSTANTIATE_TEST_SUITE_P(Length, QuotedTextTest, testing::ValuesIn(kLength));

// A view that ends inside a character: the bytes past its end are not the text's.
TEST(QuotedTextViewTest, ReadsNothingPastTheEndOfTheText) {
  const std::string_view euro = "\u20AC";
  EXPECT_EQ(QuotedText(euro.substr(0, 2)), R"(\xE2\x82)");
  EXPECT_EQ(QuotedText(euro.substr(0, 1)), R"(\xE2)");
}

}  // namespace
