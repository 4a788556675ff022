// The number parser against a second reading of the integer rules, built on std::from_chars.

#include "fuzz/FuzzFailure.h"
#include "toolkit/base/Exceptions.h"
#include "toolkit/base/QuotedText.h"
#include "toolkit/base/StrToInt.h"

#include <algorithm>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace {

bool StartsWithDigit(std::string_view text) {
  return !text.empty() && text.front() >= '0' && text.front() <= '9';
}

// Every character of text read by from_chars in that base.
template <typename Number>
std::optional<Number> WholeNumber(std::string_view text, int base) {
  Number value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, base);
  if (error != std::errc() || end != text.data() + text.size()) {
    return std::nullopt;
  }
  return value;
}

std::size_t HexPrefixLength(std::string_view text) {
  if (text.starts_with("0x") || text.starts_with("0X")) {
    return 2;
  }
  if (text.starts_with("$") || text.starts_with("x") || text.starts_with("X")) {
    return 1;
  }
  return 0;
}

std::optional<std::int32_t> PlainStrToInt(std::string_view text) {
  text.remove_prefix(std::min(text.find_first_not_of(' '), text.size()));
  const bool negative = text.starts_with("-");
  if (negative || text.starts_with("+")) {
    text.remove_prefix(1);
  }
  if (const std::size_t prefix = HexPrefixLength(text); prefix > 0) {
    std::string_view digits = text.substr(prefix);
    // Leading zeros are not significant digits.
    if (const std::size_t significant = digits.find_first_not_of('0');
        significant != std::string_view::npos) {
      digits.remove_prefix(significant);
    } else if (!digits.empty()) {
      digits = "0";
    }
    if (digits.size() > 8) {
      return std::nullopt;
    }
    const std::optional<std::uint32_t> pattern = WholeNumber<std::uint32_t>(digits, 16);
    if (!pattern) {
      return std::nullopt;
    }
    return static_cast<std::int32_t>(negative ? ~*pattern + 1 : *pattern);
  }
  if (!StartsWithDigit(text)) {
    return std::nullopt;
  }
  const std::optional<std::int64_t> magnitude = WholeNumber<std::int64_t>(text, 10);
  if (!magnitude) {
    return std::nullopt;
  }
  const std::int64_t value = negative ? -*magnitude : *magnitude;
  if (value < INT32_MIN || value > INT32_MAX) {
    return std::nullopt;
  }
  return static_cast<std::int32_t>(value);
}

std::string Shown(const std::optional<std::int32_t>& value, const std::string& message) {
  return value ? std::to_string(*value) : "refused with \"" + message + "\"";
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  std::optional<std::int32_t> converted;
  std::string message;
  try {
    converted = StrToInt(text);
  } catch (const EConvertError& error) {
    message = error.what();
  }
  const std::optional<std::int32_t> expected = PlainStrToInt(text);
  const std::string expectedMessage =
      expected ? "" : "'" + QuotedText(text) + "' is not a valid integer value";
  if (converted != expected || message != expectedMessage) {
    FuzzFailure(
        "gave " + Shown(converted, message) + ", expected " + Shown(expected, expectedMessage),
        text);
  }
  return 0;
}
