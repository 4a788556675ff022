// The colour-text parser against a second reading of its rules, written as one pattern.

#include "engine/ColourParser.h"
#include "engine/ColourText.h"
#include "fuzz/FuzzFailure.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <regex>
#include <string>
#include <string_view>

namespace {

// std::regex recurses once a character: longer texts would only test the stack.
constexpr std::size_t kLongestText = 256;

const std::string kChannel = "([0-9]+)";
const std::string kSeparator = "(?:[ \\t]*,[ \\t]*|[ \\t]+)";
const std::string kTriple = kChannel + kSeparator + kChannel + kSeparator + kChannel;

// Groups: 1 the digits after "#", 2 six bare digits, 3-5 inside rgb(), 6-8 a bare triple.
const std::regex kColour(
    "^[ \\t]*(?:#([0-9A-Fa-f]{3}|[0-9A-Fa-f]{6})|([0-9A-Fa-f]{6})|"
    "[Rr][Gg][Bb]\\([ \\t]*" +
    kTriple + "[ \\t]*\\)|" + kTriple + ")[ \\t]*$");

std::optional<int> DecimalChannel(const std::string& digits) {
  const std::size_t first = digits.find_first_not_of('0');
  if (first == std::string::npos) {
    return 0;
  }
  if (digits.size() - first > 3) {
    return std::nullopt;
  }
  const int value = std::stoi(digits.substr(first));
  return value <= 255 ? std::optional<int>(value) : std::nullopt;
}

std::optional<ColourValue> DecimalColour(const std::smatch& match, std::size_t firstGroup) {
  int channels[3] = {};
  for (std::size_t i = 0; i < 3; ++i) {
    const std::optional<int> channel = DecimalChannel(match[firstGroup + i].str());
    if (!channel) {
      return std::nullopt;
    }
    channels[i] = *channel;
  }
  return ColourValue::FromChannels(channels[0], channels[1], channels[2]);
}

ColourValue HexColour(const std::string& digits) {
  const std::string six = digits.size() == 3 ? std::string{digits[0], digits[0], digits[1],
                                                           digits[1], digits[2], digits[2]}
                                             : digits;
  const auto rgb = static_cast<int>(std::stoul(six, nullptr, 16));
  return ColourValue::FromChannels(rgb >> 16, rgb >> 8, rgb);
}

std::optional<ColourValue> PlainParseColour(const std::string& text) {
  std::smatch match;
  if (!std::regex_match(text, match, kColour)) {
    return std::nullopt;
  }
  if (match[1].matched || match[2].matched) {
    return HexColour(match[match[1].matched ? 1 : 2].str());
  }
  return DecimalColour(match, match[3].matched ? 3 : 6);
}

std::string Shown(const std::optional<ColourValue>& colour) {
  return colour ? HexText(*colour) : "nothing";
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size > kLongestText) {
    return 0;
  }
  const std::string text(reinterpret_cast<const char*>(data), size);
  const std::optional<ColourValue> parsed = ParseColour(text);
  const std::optional<ColourValue> expected = PlainParseColour(text);
  if (parsed != expected) {
    FuzzFailure("read as " + Shown(parsed) + ", expected " + Shown(expected), text);
  }
  // What the readouts show of a colour reads back as that colour.
  if (parsed &&
      (ParseColour(HexText(*parsed)) != parsed || ParseColour(RgbText(*parsed)) != parsed)) {
    FuzzFailure("the readouts of " + HexText(*parsed) + " do not read back", text);
  }
  return 0;
}
