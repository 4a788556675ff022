#include "engine/ColourParser.h"

#include "engine/AsciiCase.h"
#include "engine/HexDigits.h"
#include "engine/TypedBlanks.h"

#include <array>
#include <cstddef>
#include <optional>

namespace {

// 3 or 6 hexadecimal digits, a third of them for each channel; a single digit d stands for dd.
std::optional<ColourValue> ParseHex(std::string_view digits) {
  const std::size_t perChannel = digits.size() / 3;
  std::array<int, 3> channels{};
  for (std::size_t channel = 0; channel < 3; ++channel) {
    const std::optional<int> value = HexChannel(digits.substr(channel * perChannel, perChannel));
    if (!value) {
      return std::nullopt;
    }
    channels[channel] = *value;
  }
  return ColourValue::FromChannels(channels[0], channels[1], channels[2]);
}

// Reads from the front of a text, one token at a time.
class Reader {
public:
  explicit Reader(std::string_view text) : rest_(text) {}

  bool AtEnd() const { return rest_.empty(); }

  // A decimal number 0-255.
  std::optional<int> Channel() {
    std::size_t length = 0;
    int value = 0;
    while (length < rest_.size() && rest_[length] >= '0' && rest_[length] <= '9') {
      value = value * 10 + (rest_[length] - '0');
      if (value > 255) {
        return std::nullopt;
      }
      ++length;
    }
    if (length == 0) {
      return std::nullopt;
    }
    rest_.remove_prefix(length);
    return value;
  }

  // A comma with optional spaces around it, or at least one space.
  bool Separator() {
    const std::size_t spaces = SkipSpaces();
    if (!rest_.empty() && rest_.front() == ',') {
      rest_.remove_prefix(1);
      SkipSpaces();
      return true;
    }
    return spaces > 0;
  }

private:
  std::size_t SkipSpaces() {
    std::size_t count = 0;
    while (!rest_.empty() && IsTypedBlank(rest_.front())) {
      rest_.remove_prefix(1);
      ++count;
    }
    return count;
  }

  std::string_view rest_;
};

// Three channels with separators between them and nothing after.
std::optional<ColourValue> ParseDecimalTriple(std::string_view text) {
  Reader reader(text);
  std::array<int, 3> channels{};
  for (std::size_t i = 0; i < channels.size(); ++i) {
    if (i > 0 && !reader.Separator()) {
      return std::nullopt;
    }
    const std::optional<int> channel = reader.Channel();
    if (!channel) {
      return std::nullopt;
    }
    channels[i] = *channel;
  }
  if (!reader.AtEnd()) {
    return std::nullopt;
  }
  return ColourValue::FromChannels(channels[0], channels[1], channels[2]);
}

}  // namespace

std::optional<ColourValue> ParseColour(std::string_view text) {
  text = WithoutTypedBlanks(text);
  if (!text.empty() && text.front() == '#') {
    const std::string_view digits = text.substr(1);
    if (digits.size() == 6 || digits.size() == 3) {
      return ParseHex(digits);
    }
    return std::nullopt;
  }
  constexpr std::string_view kFunction = "rgb(";
  if (text.size() > kFunction.size() &&
      EqualsIgnoringCase(text.substr(0, kFunction.size()), kFunction)) {
    if (text.back() != ')') {
      return std::nullopt;
    }
    return ParseDecimalTriple(
        WithoutTypedBlanks(text.substr(kFunction.size(), text.size() - kFunction.size() - 1)));
  }
  if (const std::optional<ColourValue> triple = ParseDecimalTriple(text)) {
    return triple;
  }
  if (text.size() == 6) {
    return ParseHex(text);
  }
  return std::nullopt;
}
