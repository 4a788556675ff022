#include "engine/JsonPalette.h"

#include "engine/ColourParser.h"
#include "engine/ColourText.h"
#include "engine/HexDigits.h"
#include "engine/PaletteReadError.h"
#include "engine/Utf16Text.h"

#include <cstddef>
#include <optional>

namespace {

constexpr int kDeepestNesting = 64;

std::string JsonString(std::string_view text) {
  std::string quoted = "\"";
  for (const char c : text) {
    if (c == '"' || c == '\\') {
      quoted += '\\';
      quoted += c;
    } else if (static_cast<unsigned char>(c) < 0x20) {
      quoted += "\\u";
      AppendHexDigits(quoted, static_cast<unsigned char>(c), 4);
    } else {
      quoted += c;
    }
  }
  return quoted + "\"";
}

// A reader of the JSON text, front to back, that throws at the first byte that breaks it.
class JsonReader {
public:
  explicit JsonReader(std::string_view text) : text_(text) {}

  Palette ReadPalette() {
    SkipBlanks();
    if (!Peek('[')) {
      throw PaletteReadError(std::string(kNotAPaletteFile));
    }
    ++at_;
    Palette palette;
    SkipBlanks();
    if (!Take(']')) {
      do {
        palette.entries.push_back(ReadEntry(palette.entries.size() + 1));
        SkipBlanks();
      } while (Take(','));
      Expect(']');
    }
    SkipBlanks();
    if (at_ != text_.size()) {
      throw Damaged();
    }
    return palette;
  }

private:
  PaletteEntry ReadEntry(std::size_t number) {
    SkipBlanks();
    Expect('{');
    PaletteEntry entry;
    std::optional<ColourValue> colour;
    SkipBlanks();
    if (!Take('}')) {
      do {
        SkipBlanks();
        const std::string key = ReadString();
        SkipBlanks();
        Expect(':');
        SkipBlanks();
        if ((key == "name" || key == "hex") && Peek('"')) {
          const std::string value = ReadString();
          if (key == "name") {
            entry.name = value;
          } else if (value.starts_with('#')) {
            colour = ParseColour(value);
          }
        } else {
          SkipValue(1);
        }
        SkipBlanks();
      } while (Take(','));
      Expect('}');
    }
    if (!colour) {
      throw PaletteReadError("entry " + std::to_string(number) +
                             " has no colour (\"hex\": \"#RRGGBB\")");
    }
    entry.colour = *colour;
    return entry;
  }

  // NOLINTNEXTLINE(misc-no-recursion): kDeepestNesting bounds the depth
  void SkipValue(int depth) {
    if (depth > kDeepestNesting) {
      throw Damaged();
    }
    SkipBlanks();
    if (Peek('"')) {
      ReadString();
    } else if (Take('[') || Take('{')) {
      const char close = text_[at_ - 1] == '[' ? ']' : '}';
      SkipBlanks();
      if (Take(close)) {
        return;
      }
      do {
        SkipBlanks();
        if (close == '}') {
          ReadString();
          SkipBlanks();
          Expect(':');
        }
        SkipValue(depth + 1);
        SkipBlanks();
      } while (Take(','));
      Expect(close);
    } else {
      // A number, true, false or null: the characters they are made of.
      const std::size_t start = at_;
      while (at_ < text_.size() && std::string_view("0123456789+-.eEtruefalsn").find(text_[at_]) !=
                                       std::string_view::npos) {
        ++at_;
      }
      if (at_ == start) {
        throw Damaged();
      }
    }
  }

  std::string ReadString() {
    Expect('"');
    std::u16string escaped;
    std::string text;
    const auto flushEscaped = [&] {
      text += Utf8FromUtf16(escaped);
      escaped.clear();
    };
    while (at_ < text_.size() && text_[at_] != '"') {
      const char c = text_[at_++];
      if (static_cast<unsigned char>(c) < 0x20) {
        throw Damaged(at_ - 1);
      }
      if (c != '\\') {
        flushEscaped();
        text += c;
        continue;
      }
      if (at_ >= text_.size()) {
        throw Damaged();
      }
      const char kind = text_[at_++];
      if (kind == 'u') {
        escaped += static_cast<char16_t>(ReadHexUnit());
        continue;
      }
      flushEscaped();
      const std::string_view plain = "\"\\/bfnrt";
      const std::string_view meant = "\"\\/\b\f\n\r\t";
      const std::size_t which = plain.find(kind);
      if (which == std::string_view::npos) {
        throw Damaged(at_ - 1);
      }
      text += meant[which];
    }
    flushEscaped();
    Expect('"');
    return text;
  }

  unsigned ReadHexUnit() {
    unsigned unit = 0;
    for (int i = 0; i < 4; ++i) {
      const std::optional<unsigned> digit =
          at_ < text_.size() ? HexDigitValue(text_[at_]) : std::nullopt;
      if (!digit) {
        throw Damaged();
      }
      unit = unit << 4 | *digit;
      ++at_;
    }
    return unit;
  }

  void SkipBlanks() {
    while (at_ < text_.size() &&
           std::string_view(" \t\r\n").find(text_[at_]) != std::string_view::npos) {
      ++at_;
    }
  }
  bool Peek(char c) const { return at_ < text_.size() && text_[at_] == c; }
  bool Take(char c) {
    if (!Peek(c)) {
      return false;
    }
    ++at_;
    return true;
  }
  void Expect(char c) {
    if (!Take(c)) {
      throw Damaged();
    }
  }
  PaletteReadError Damaged() const { return Damaged(at_); }
  static PaletteReadError Damaged(std::size_t offset) {
    return PaletteReadError("damaged JSON at offset " + std::to_string(offset));
  }

  std::string_view text_;
  std::size_t at_ = 0;
};

}  // namespace

std::string JsonPaletteText(const Palette& palette) {
  std::string text = "[";
  const char* separator = "\n";
  for (const PaletteEntry& entry : palette.entries) {
    text += separator;
    text +=
        "  {\"name\": " + JsonString(entry.name) + ", \"hex\": \"" + HexText(entry.colour) + "\"}";
    separator = ",\n";
  }
  return text + "\n]\n";
}

Palette ReadJsonPalette(std::string_view bytes) {
  return JsonReader(bytes).ReadPalette();
}
