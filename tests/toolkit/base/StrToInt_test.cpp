#include "toolkit/base/StrToInt.h"

#include "toolkit/base/Exceptions.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <ostream>
#include <string>

namespace {

struct StrToIntCase {
  std::string text;
  // Nothing when the text must be refused.
  std::optional<std::int32_t> value;
  // How the refusal quotes the text, where that differs from the text.
  std::string shown = {};
};

void PrintTo(const StrToIntCase& c, std::ostream* os) {
  constexpr std::size_t kPrinted = 40;
  *os << '"' << c.text.substr(0, kPrinted) << '"';
  if (c.text.size() > kPrinted) {
    *os << " (" << c.text.size() << " bytes)";
  }
  *os << " -> ";
  if (c.value) {
    *os << *c.value;
  } else {
    *os << "refused";
  }
}

class StrToIntTest : public testing::TestWithParam<StrToIntCase> {};

TEST_P(StrToIntTest, ConvertsOrRefusesWithTheWholeText) {
  const StrToIntCase& c = GetParam();
  if (c.value) {
    EXPECT_EQ(StrToInt(c.text), *c.value);
    return;
  }
  try {
    StrToInt(c.text);
    ADD_FAILURE() << "accepted";
  } catch (const EConvertError& error) {
    const std::string& shown = c.shown.empty() ? c.text : c.shown;
    EXPECT_EQ(std::string(error.what()), "'" + shown + "' is not a valid integer value");
  }
}

const StrToIntCase kCases[] = {
    // decimal, signs and range limits
    {"0", 0},
    {"1000", 1000},
    {"-1", -1},
    {"+42", 42},
    {"007", 7},
    {"2147483647", 2147483647},
    {"-2147483648", INT32_MIN},
    {"2147483648", std::nullopt},
    {"-2147483649", std::nullopt},
    {"99999999999999999999", std::nullopt},
    {"   12", 12},
    {"  -12", -12},
    // hexadecimal, every prefix, as a 32-bit pattern
    {"$ff", 255},
    {"xFF", 255},
    {"XfF", 255},
    {"0x10", 16},
    {"0X10", 16},
    {"$FFFFFFFF", -1},
    {"$80000000", INT32_MIN},
    {"-$10", -16},
    {"-$FFFFFFFF", 1},
    {"-$80000000", INT32_MIN},
    {"+$7FFFFFFF", 2147483647},
    {"$000000001", 1},
    {"$00000000FFFFFFFF", -1},
    {"$100000000", std::nullopt},
    {" 0x1", 1},
    // nothing to convert
    {"", std::nullopt},
    {"   ", std::nullopt},
    {"+", std::nullopt},
    {"-", std::nullopt},
    {"$", std::nullopt},
    {"0x", std::nullopt},
    {"-x", std::nullopt},
    // digits that do not run to the end, or stray characters
    {"12 ", std::nullopt},
    {"12\t", std::nullopt, R"(12\u0009)"},
    {"1.5", std::nullopt},
    {"abc", std::nullopt},
    {"$FG", std::nullopt},
    {"--1", std::nullopt},
    {"+-1", std::nullopt},
    {"- 1", std::nullopt},
    {"\t1", std::nullopt, R"(\u00091)"},
    {"0x-1", std::nullopt},
    {"00x1", std::nullopt},
    {"1e3", std::nullopt},
    // text that would not read the same in the message: cut, or with characters that do not show
    {std::string(32767, '9'), std::nullopt, std::string(64, '9') + "..."},
    {"5\u00A0", std::nullopt, R"(5\u00A0)"},
    {"\u200B5", std::nullopt, R"(\u200B5)"},
    // NOLINTNEXTLINE(misc-misleading-bidirectional): escapes, not the characters
    {"\u202E12", std::nullopt, R"(\u202E12)"},
};

INSTANTIATE_TEST_SUITE_P(Table, StrToIntTest, testing::ValuesIn(kCases));

}  // namespace
