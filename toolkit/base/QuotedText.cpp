#include "toolkit/base/QuotedText.h"

#include "engine/HexDigits.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <optional>

namespace {

constexpr std::size_t kShownCharacters = 64;

struct CodePointRange {
  char32_t first;
  char32_t last;
};

// Unicode 15.0 categories Zs (without U+0020), Zl, Zp, Cc and Cf, adjacent ranges merged; sorted.
constexpr CodePointRange kHidden[] = {
    {0x0000, 0x001F},   {0x007F, 0x00A0},   {0x00AD, 0x00AD},   {0x0600, 0x0605},
    {0x061C, 0x061C},   {0x06DD, 0x06DD},   {0x070F, 0x070F},   {0x0890, 0x0891},
    {0x08E2, 0x08E2},   {0x1680, 0x1680},   {0x180E, 0x180E},   {0x2000, 0x200F},
    {0x2028, 0x202F},   {0x205F, 0x2064},   {0x2066, 0x206F},   {0x3000, 0x3000},
    {0xFEFF, 0xFEFF},   {0xFFF9, 0xFFFB},   {0x110BD, 0x110BD}, {0x110CD, 0x110CD},
    {0x13430, 0x1343F}, {0x1BCA0, 0x1BCA3}, {0x1D173, 0x1D17A}, {0xE0001, 0xE0001},
    {0xE0020, 0xE007F},
};

bool IsHidden(char32_t c) {
  const auto after =
      std::upper_bound(std::begin(kHidden), std::end(kHidden), c,
                       [](char32_t v, const CodePointRange& r) { return v < r.first; });
  return after != std::begin(kHidden) && c <= std::prev(after)->last;
}

// One typed character at the front of the text: a code point, or a byte that begins no
// well-formed sequence.
struct TypedCharacter {
  std::size_t length;
  std::optional<char32_t> codePoint;
};

// Well-formed sequences exclude overlong forms, surrogates and values above U+10FFFF by the
// range allowed for the second byte.
TypedCharacter ReadFront(std::string_view text) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned lead = byte(0);
  if (lead < 0x80) {
    return {1, lead};
  }
  constexpr TypedCharacter kStray{1, std::nullopt};
  std::size_t length = 0;
  char32_t value = 0;
  unsigned low = 0x80;
  unsigned high = 0xBF;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
    value = lead & 0x1F;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    value = lead & 0x0F;
    low = lead == 0xE0 ? 0xA0 : low;
    high = lead == 0xED ? 0x9F : high;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    value = lead & 0x07;
    low = lead == 0xF0 ? 0x90 : low;
    high = lead == 0xF4 ? 0x8F : high;
  } else {
    return kStray;
  }
  if (text.size() < length) {
    return kStray;
  }
  for (std::size_t i = 1; i < length; ++i) {
    if (byte(i) < low || byte(i) > high) {
      return kStray;
    }
    low = 0x80;
    high = 0xBF;
    value = value << 6 | (byte(i) & 0x3F);
  }
  return {length, value};
}

}  // namespace

std::string QuotedText(std::string_view typed) {
  std::string shown;
  for (std::size_t count = 0; !typed.empty(); ++count) {
    if (count == kShownCharacters) {
      shown += "...";
      break;
    }
    const TypedCharacter c = ReadFront(typed);
    if (!c.codePoint) {
      shown += "\\x";
      AppendHexDigits(shown, static_cast<unsigned char>(typed.front()), 2);
    } else if (!IsHidden(*c.codePoint)) {
      shown += typed.substr(0, c.length);
    } else if (*c.codePoint <= 0xFFFF) {
      shown += "\\u";
      AppendHexDigits(shown, *c.codePoint, 4);
    } else {
      shown += "\\U";
      AppendHexDigits(shown, *c.codePoint, 8);
    }
    typed.remove_prefix(c.length);
  }
  return shown;
}
