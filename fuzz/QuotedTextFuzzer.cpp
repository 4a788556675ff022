// The quoted-text writer against a second reading of its rules: UTF-8 decoded by bit patterns
// and range checks, the hidden characters told by Qt's character database.

#include "fuzz/FuzzFailure.h"
#include "toolkit/base/QuotedText.h"

#include <QChar>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

namespace {

constexpr std::size_t kShownCharacters = 64;

struct Decoded {
  std::size_t length;
  // None for a byte that begins no well-formed sequence.
  std::optional<char32_t> codePoint;
};

Decoded DecodeFront(std::string_view text) {
  const auto lead = static_cast<unsigned char>(text.front());
  std::size_t length = 0;
  char32_t value = 0;
  if (lead < 0x80) {
    return {1, lead};
  } else if ((lead & 0xE0) == 0xC0) {
    length = 2;
    value = lead & 0x1Fu;
  } else if ((lead & 0xF0) == 0xE0) {
    length = 3;
    value = lead & 0x0Fu;
  } else if ((lead & 0xF8) == 0xF0) {
    length = 4;
    value = lead & 0x07u;
  } else {
    return {1, std::nullopt};
  }
  if (text.size() < length) {
    return {1, std::nullopt};
  }
  for (std::size_t i = 1; i < length; ++i) {
    const auto next = static_cast<unsigned char>(text[i]);
    if ((next & 0xC0) != 0x80) {
      return {1, std::nullopt};
    }
    value = value << 6 | (next & 0x3Fu);
  }
  constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
  const bool surrogate = value >= 0xD800 && value <= 0xDFFF;
  if (value < kSmallest[length] || surrogate || value > 0x10FFFF) {
    return {1, std::nullopt};
  }
  return {length, value};
}

// Qt's database may be older than the writer's Unicode 15.0: for a code point it leaves
// unassigned, the writer's own answer for that one character is taken.
bool ShownAsTyped(char32_t c, std::string_view typed) {
  switch (QChar::category(c)) {
    case QChar::Separator_Space:
      return c == U' ';
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph:
    case QChar::Other_Control:
    case QChar::Other_Format:
      return false;
    case QChar::Other_NotAssigned:
      return QuotedText(typed) == typed;
    default:
      return true;
  }
}

std::string Escape(const char* format, std::uint32_t value) {
  char text[16];
  std::snprintf(text, sizeof text, format, value);
  return text;
}

std::string PlainQuotedText(std::string_view typed) {
  std::string shown;
  for (std::size_t count = 0; !typed.empty(); ++count) {
    if (count == kShownCharacters) {
      return shown + "...";
    }
    const Decoded c = DecodeFront(typed);
    const std::string_view character = typed.substr(0, c.length);
    if (!c.codePoint) {
      shown += Escape("\\x%02X", static_cast<unsigned char>(typed.front()));
    } else if (ShownAsTyped(*c.codePoint, character)) {
      shown += character;
    } else {
      shown += Escape(*c.codePoint <= 0xFFFF ? "\\u%04X" : "\\U%08X", *c.codePoint);
    }
    typed.remove_prefix(c.length);
  }
  return shown;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view typed(reinterpret_cast<const char*>(data), size);
  const std::string shown = QuotedText(typed);
  const std::string expected = PlainQuotedText(typed);
  if (shown != expected) {
    FuzzFailure("shown as \"" + shown + "\", expected \"" + expected + "\"", typed);
  }
  return 0;
}
