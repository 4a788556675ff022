#include "engine/Utf16Text.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(Utf16Text, CarriesEveryPlaneBothWays) {
  const std::string text = "A\xC3\xA9\xE2\x82\xAC\xF0\x9F\x8D\x80";  // A, e acute, euro, clover
  const std::u16string units = u"A\u00E9\u20AC\U0001F340";
  EXPECT_EQ(Utf16FromUtf8(text), units);
  EXPECT_EQ(Utf8FromUtf16(units), text);
}

TEST(Utf16Text, ReplacesWhatIsNotValid) {
  // A stray continuation byte, a cut sequence, an overlong slash, an encoded surrogate.
  EXPECT_EQ(Utf16FromUtf8("a\x80"
                          "b\xE2\x82"
                          "c\xC0\xAF"
                          "d\xED\xA0\x80"),
            u"a\uFFFDb\uFFFD\uFFFDc\uFFFD\uFFFDd\uFFFD\uFFFD\uFFFD");
  EXPECT_EQ(Utf8FromUtf16(std::u16string{u'x', char16_t{0xD83C}, u'y', char16_t{0xDF40}}),
            "x\xEF\xBF\xBDy\xEF\xBF\xBD");
}

TEST(Utf16Text, AppendsBigEndianUnits) {
  std::string bytes = "x";
  AppendBigEndianUtf16(bytes, u"A\u20AC");
  EXPECT_EQ(bytes, std::string("x\0A\x20\xAC", 5));
}

}  // namespace
