#include "engine/CssColourParser.h"

#include "engine/AsciiCase.h"
#include "engine/ColourParser.h"
#include "engine/ColourPolar.h"
#include "engine/ColourText.h"
#include "engine/CssLab.h"
#include "engine/CssNamedColours.h"
#include "engine/DisplayP3.h"
#include "engine/GamutMapping.h"
#include "engine/HexDigits.h"
#include "engine/HueForms.h"
#include "engine/OkLab.h"
#include "engine/SrgbTriple.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <functional>
#include <numbers>
#include <span>
#include <system_error>
#include <vector>

namespace {

// ---- Characters and tokens, as CSS's tokenizer sees them ----

bool IsCssSpace(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f';
}

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

bool IsLetter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool IsNameCharacter(char c) {
  return IsLetter(c) || IsDigit(c) || c == '-' || c == '_';
}

enum class TokenKind { Number, Percentage, Dimension, Ident, Function, Hash, Comma, Slash, Close };

struct Token {
  TokenKind kind;
  double value = 0;
  // The unit of a dimension, the name of an ident or function, the digits of a hash.
  std::string_view name;
};

class Tokenizer {
public:
  explicit Tokenizer(std::string_view text) : text_(text) {}

  // Every token of the text, or nothing where a character has no place in a colour.
  std::optional<std::vector<Token>> All() {
    std::vector<Token> tokens;
    while (true) {
      while (at_ < text_.size() && IsCssSpace(text_[at_])) {
        ++at_;
      }
      if (at_ == text_.size()) {
        return tokens;
      }
      const std::optional<Token> token = Next();
      if (!token) {
        return std::nullopt;
      }
      tokens.push_back(*token);
    }
  }

private:
  char At(std::size_t offset) const {
    return at_ + offset < text_.size() ? text_[at_ + offset] : '\0';
  }

  bool StartsNumber() const {
    std::size_t offset = At(0) == '+' || At(0) == '-' ? 1 : 0;
    return IsDigit(At(offset)) || (At(offset) == '.' && IsDigit(At(offset + 1)));
  }

  bool StartsName() const {
    return IsLetter(At(0)) || At(0) == '_' ||
           (At(0) == '-' && (IsLetter(At(1)) || At(1) == '_' || At(1) == '-'));
  }

  std::string_view Name() {
    const std::size_t start = at_;
    while (at_ < text_.size() && IsNameCharacter(text_[at_])) {
      ++at_;
    }
    return text_.substr(start, at_ - start);
  }

  void Digits() {
    while (IsDigit(At(0))) {
      ++at_;
    }
  }

  std::optional<Token> Next() {
    const char c = At(0);
    if (StartsNumber()) {
      return NumericToken();
    }
    if (StartsName()) {
      const std::string_view name = Name();
      if (At(0) == '(') {
        ++at_;
        return Token{TokenKind::Function, 0, name};
      }
      return Token{TokenKind::Ident, 0, name};
    }
    ++at_;
    switch (c) {
      case '#':
        return Token{TokenKind::Hash, 0, Name()};
      case ',':
        return Token{TokenKind::Comma, 0, {}};
      case '/':
        return Token{TokenKind::Slash, 0, {}};
      case ')':
        return Token{TokenKind::Close, 0, {}};
      default:
        return std::nullopt;
    }
  }

  // A number with its sign, fraction and exponent, then a percent sign or a unit if any.
  std::optional<Token> NumericToken() {
    const std::size_t start = At(0) == '+' ? at_ + 1 : at_;
    if (At(0) == '+' || At(0) == '-') {
      ++at_;
    }
    Digits();
    if (At(0) == '.' && IsDigit(At(1))) {
      ++at_;
      Digits();
    }
    if ((At(0) == 'e' || At(0) == 'E') &&
        (IsDigit(At(1)) || ((At(1) == '+' || At(1) == '-') && IsDigit(At(2))))) {
      at_ += 2;
      Digits();
    }
    double value = 0;
    const std::from_chars_result read =
        std::from_chars(text_.data() + start, text_.data() + at_, value);
    if (read.ec != std::errc() || !std::isfinite(value)) {
      return std::nullopt;
    }
    if (At(0) == '%') {
      ++at_;
      return Token{TokenKind::Percentage, value, {}};
    }
    if (StartsName()) {
      return Token{TokenKind::Dimension, value, Name()};
    }
    return Token{TokenKind::Number, value, {}};
  }

  std::string_view text_;
  std::size_t at_ = 0;
};

// ---- Components ----

bool IsNone(const Token& token) {
  return token.kind == TokenKind::Ident && EqualsIgnoringCase(token.name, "none");
}

// A number as it is, or a percentage of `hundredPercent`; none counts as 0.
std::optional<double> NumberOrPercentage(const Token& token, double hundredPercent) {
  switch (token.kind) {
    case TokenKind::Number:
      return token.value;
    case TokenKind::Percentage:
      return token.value / 100.0 * hundredPercent;
    default:
      return IsNone(token) ? std::optional<double>(0.0) : std::nullopt;
  }
}

// Degrees from a number or an angle; none counts as 0.
std::optional<double> Hue(const Token& token) {
  if (token.kind == TokenKind::Number) {
    return token.value;
  }
  if (token.kind == TokenKind::Dimension) {
    constexpr std::array<std::pair<std::string_view, double>, 4> kDegreesPerUnit{{
        {"deg", 1.0},
        {"grad", 0.9},
        {"rad", 180.0 / std::numbers::pi},
        {"turn", 360.0},
    }};
    for (const auto& [unit, degrees] : kDegreesPerUnit) {
      if (EqualsIgnoringCase(token.name, unit)) {
        return token.value * degrees;
      }
    }
    return std::nullopt;
  }
  return IsNone(token) ? std::optional<double>(0.0) : std::nullopt;
}

// The components of a function: three, then the alpha (1 when left out).
struct Components {
  std::array<Token, 3> values;
  std::optional<Token> alpha;
  // Written with commas, which admits no none, and in rgb() no mix of numbers and percentages,
  // in hsl() no number for saturation or lightness.
  bool commas = false;
};

std::optional<Components> SpaceSeparated(std::span<const Token> arguments) {
  if (arguments.size() != 3 && arguments.size() != 5) {
    return std::nullopt;
  }
  Components components;
  std::copy_n(arguments.begin(), 3, components.values.begin());
  if (arguments.size() == 5) {
    if (arguments[3].kind != TokenKind::Slash) {
      return std::nullopt;
    }
    components.alpha = arguments[4];
  }
  return components;
}

std::optional<Components> CommaSeparated(std::span<const Token> arguments) {
  if (arguments.size() != 5 && arguments.size() != 7) {
    return std::nullopt;
  }
  for (std::size_t i = 1; i < arguments.size(); i += 2) {
    if (arguments[i].kind != TokenKind::Comma) {
      return std::nullopt;
    }
  }
  Components components;
  components.commas = true;
  for (std::size_t i = 0; i < 3; ++i) {
    components.values[i] = arguments[2 * i];
  }
  if (arguments.size() == 7) {
    components.alpha = arguments[6];
  }
  if (std::any_of(components.values.begin(), components.values.end(), IsNone) ||
      (components.alpha && IsNone(*components.alpha))) {
    return std::nullopt;
  }
  return components;
}

std::optional<Components> Split(std::span<const Token> arguments, bool commasAllowed) {
  const bool commas = std::any_of(arguments.begin(), arguments.end(),
                                  [](const Token& t) { return t.kind == TokenKind::Comma; });
  if (!commas) {
    return SpaceSeparated(arguments);
  }
  return commasAllowed ? CommaSeparated(arguments) : std::nullopt;
}

// 0-1, or nothing where the token is no alpha.
std::optional<double> Alpha(const std::optional<Token>& token) {
  if (!token) {
    return 1.0;
  }
  const std::optional<double> alpha = NumberOrPercentage(*token, 1.0);
  return alpha ? std::optional<double>(std::clamp(*alpha, 0.0, 1.0)) : std::nullopt;
}

// ---- Colours ----

// 0-255 rounded to the nearest whole value, halves up.
int RoundedChannel(double channel255) {
  return static_cast<int>(std::floor(std::clamp(channel255, 0.0, 255.0) + 0.5));
}

ColourValue RoundedColour(const SrgbTriple& c) {
  return ColourValue::FromChannels(RoundedChannel(255.0 * c.red), RoundedChannel(255.0 * c.green),
                                   RoundedChannel(255.0 * c.blue));
}

// A readout written to its decimals may stray a hair outside sRGB; it still counts as inside
// when every channel rounds to 0-255 without clamping (what Lab's two decimals need near black),
// or when clipping moves it by less than kInsideTolerance in deltaE OK (what four decimals of
// OKLab need where a saturated colour has a channel near 0: they stray up to sqrt(3) x 0.00005;
// this is twice that, and a hundred times below what one can see).
constexpr double kInsideTolerance = 0.0002;

bool RoundsIntoBytes(const SrgbTriple& c) {
  const auto inside = [](double channel) {
    return channel * 255.0 >= -0.5 && channel * 255.0 < 255.5;
  };
  return inside(c.red) && inside(c.green) && inside(c.blue);
}

bool InsideSrgb(const SrgbTriple& c, const OkLab& lab) {
  if (RoundsIntoBytes(c)) {
    return true;
  }
  return DeltaEOk(OkLabFromLinearSrgb(LinearRgbOf(Clipped(c))), lab) < kInsideTolerance;
}

// A colour that may lie outside sRGB, from its linear light and, where it was written in
// OKLab, from that (which gamut mapping starts from); nothing where the numbers are too large
// to give a colour.
std::optional<CssColour> WithGamut(const LinearRgb& linear, const OkLab& lab, double alpha) {
  const SrgbTriple c = SrgbTripleOf(linear);
  if (!std::isfinite(c.red) || !std::isfinite(c.green) || !std::isfinite(c.blue)) {
    return std::nullopt;
  }
  const bool inside = InsideSrgb(c, lab);
  return CssColour{RoundedColour(inside ? c : GamutMapped(lab)), alpha >= 1.0, !inside};
}

std::optional<CssColour> WithGamut(const LinearRgb& linear, double alpha) {
  return WithGamut(linear, OkLabFromLinearSrgb(linear), alpha);
}

// The three components read, scaled for their function; none is 0.
using Values = std::array<double, 3>;
using ComponentReader = std::function<std::optional<double>(const Token&)>;

std::optional<Values> Read(const Components& components,
                           const std::array<ComponentReader, 3>& readers) {
  Values values{};
  for (std::size_t i = 0; i < 3; ++i) {
    const std::optional<double> value = readers[i](components.values[i]);
    if (!value) {
      return std::nullopt;
    }
    values[i] = *value;
  }
  return values;
}

// A number, or a percentage of hundredPercent.
ComponentReader Scaled(double hundredPercent) {
  return [hundredPercent](const Token& token) { return NumberOrPercentage(token, hundredPercent); };
}

// CSS's numbers for these run 0-100 like its percentages; the result is 0-1.
std::optional<double> Fraction(const Token& token) {
  const std::optional<double> percent = NumberOrPercentage(token, 100.0);
  return percent ? std::optional<double>(std::clamp(*percent / 100.0, 0.0, 1.0)) : std::nullopt;
}

std::optional<CssColour> RgbColour(const Components& components, double alpha) {
  const auto& [red, green, blue] = components.values;
  if (components.commas && (green.kind != red.kind || blue.kind != red.kind)) {
    return std::nullopt;
  }
  const std::optional<Values> v = Read(components, {Scaled(255.0), Scaled(255.0), Scaled(255.0)});
  if (!v) {
    return std::nullopt;
  }
  return CssColour{ColourValue::FromChannels(RoundedChannel((*v)[0]), RoundedChannel((*v)[1]),
                                             RoundedChannel((*v)[2])),
                   alpha >= 1.0, false};
}

// The hue forms: hue, then two fractions clamped to 0-1, which keeps them inside sRGB.
template <SrgbTriple (*kToSrgb)(double, double, double)>
std::optional<CssColour> HueFormColour(const Components& components, double alpha) {
  if (components.commas && (components.values[1].kind != TokenKind::Percentage ||
                            components.values[2].kind != TokenKind::Percentage)) {
    return std::nullopt;
  }
  const std::optional<Values> v = Read(components, {&Hue, &Fraction, &Fraction});
  if (!v) {
    return std::nullopt;
  }
  return CssColour{RoundedColour(kToSrgb((*v)[0], (*v)[1], (*v)[2])), alpha >= 1.0, false};
}

// lab() and lch(): lightness 0-100 (100% is 100), a and b with 100% at 125, chroma at 150.
struct CssLabSpace {
  static constexpr double kFullLightness = 100.0;
  static constexpr double kFullAxis = 125.0;
  static constexpr double kFullChroma = 150.0;
  static std::optional<CssColour> Colour(double lightness, const OpponentAxes& axes, double alpha) {
    return WithGamut(LinearSrgbFromCssLab({lightness, axes.a, axes.b}), alpha);
  }
};

// oklab() and oklch(): lightness 0-1 (100% is 1), a, b and chroma with 100% at 0.4.
struct OkLabSpace {
  static constexpr double kFullLightness = 1.0;
  static constexpr double kFullAxis = 0.4;
  static constexpr double kFullChroma = 0.4;
  static std::optional<CssColour> Colour(double lightness, const OpponentAxes& axes, double alpha) {
    const OkLab lab{lightness, axes.a, axes.b};
    return WithGamut(LinearSrgbFromOkLab(lab), lab, alpha);
  }
};

// Lightness clamped to its range, then the two axes, or chroma and hue for the polar form.
template <typename Space, bool kPolar>
std::optional<CssColour> LabFormColour(const Components& components, double alpha) {
  const ComponentReader lightness = Scaled(Space::kFullLightness);
  const std::optional<Values> v =
      kPolar ? Read(components, {lightness, Scaled(Space::kFullChroma), &Hue})
             : Read(components, {lightness, Scaled(Space::kFullAxis), Scaled(Space::kFullAxis)});
  if (!v) {
    return std::nullopt;
  }
  const OpponentAxes axes =
      kPolar ? OpponentAxesOf({(*v)[1], (*v)[2]}) : OpponentAxes{(*v)[1], (*v)[2]};
  return Space::Colour(std::clamp((*v)[0], 0.0, Space::kFullLightness), axes, alpha);
}

// color(space r g b [/ alpha]) for the sRGB and Display P3 spaces.
std::optional<CssColour> ColorFunctionColour(std::span<const Token> arguments) {
  if (arguments.empty() || arguments[0].kind != TokenKind::Ident) {
    return std::nullopt;
  }
  const std::string_view space = arguments[0].name;
  const std::optional<Components> components = SpaceSeparated(arguments.subspan(1));
  if (!components) {
    return std::nullopt;
  }
  const std::optional<double> alpha = Alpha(components->alpha);
  const std::optional<Values> v = Read(*components, {Scaled(1.0), Scaled(1.0), Scaled(1.0)});
  if (!alpha || !v) {
    return std::nullopt;
  }
  if (EqualsIgnoringCase(space, "srgb")) {
    return WithGamut(LinearRgbOf({(*v)[0], (*v)[1], (*v)[2]}), *alpha);
  }
  if (EqualsIgnoringCase(space, "display-p3")) {
    return WithGamut(LinearSrgbFromDisplayP3((*v)[0], (*v)[1], (*v)[2]), *alpha);
  }
  return std::nullopt;
}

struct ColourFunction {
  std::string_view name;
  bool commasAllowed;
  std::optional<CssColour> (*colour)(const Components&, double alpha);
};

constexpr std::array<ColourFunction, 10> kFunctions{{
    {"rgb", true, &RgbColour},
    {"rgba", true, &RgbColour},
    {"hsl", true, &HueFormColour<&SrgbFromHsl>},
    {"hsla", true, &HueFormColour<&SrgbFromHsl>},
    {"hsv", true, &HueFormColour<&SrgbFromHsv>},
    {"hwb", false, &HueFormColour<&SrgbFromHwb>},
    {"lab", false, &LabFormColour<CssLabSpace, false>},
    {"lch", false, &LabFormColour<CssLabSpace, true>},
    {"oklab", false, &LabFormColour<OkLabSpace, false>},
    {"oklch", false, &LabFormColour<OkLabSpace, true>},
}};

std::optional<CssColour> FunctionColour(std::string_view name, std::span<const Token> arguments) {
  if (EqualsIgnoringCase(name, "color")) {
    return ColorFunctionColour(arguments);
  }
  const auto* function =
      std::find_if(kFunctions.begin(), kFunctions.end(),
                   [&](const ColourFunction& f) { return EqualsIgnoringCase(name, f.name); });
  if (function == kFunctions.end()) {
    return std::nullopt;
  }
  const std::optional<Components> components = Split(arguments, function->commasAllowed);
  if (!components) {
    return std::nullopt;
  }
  const std::optional<double> alpha = Alpha(components->alpha);
  if (!alpha) {
    return std::nullopt;
  }
  return function->colour(*components, *alpha);
}

// 3, 4, 6 or 8 hexadecimal digits: red, green, blue and perhaps alpha, a digit d standing for dd.
std::optional<CssColour> HexColour(std::string_view digits) {
  if (digits.size() != 3 && digits.size() != 4 && digits.size() != 6 && digits.size() != 8) {
    return std::nullopt;
  }
  const std::size_t perChannel = digits.size() <= 4 ? 1 : 2;
  std::array<int, 4> channels{0, 0, 0, 255};
  for (std::size_t channel = 0; channel < digits.size() / perChannel; ++channel) {
    const std::optional<int> value = HexChannel(digits.substr(channel * perChannel, perChannel));
    if (!value) {
      return std::nullopt;
    }
    channels[channel] = *value;
  }
  return CssColour{ColourValue::FromChannels(channels[0], channels[1], channels[2]),
                   channels[3] == 255, false};
}

std::optional<CssColour> NamedColour(std::string_view name) {
  if (EqualsIgnoringCase(name, "transparent")) {
    return CssColour{clBlack, false, false};
  }
  for (const CssNamedColour& named : CssNamedColours()) {
    if (EqualsIgnoringCase(name, named.name)) {
      return CssColour{named.colour};
    }
  }
  return std::nullopt;
}

std::optional<CssColour> CssFormColour(std::string_view text) {
  const std::optional<std::vector<Token>> tokens = Tokenizer(text).All();
  if (!tokens || tokens->empty()) {
    return std::nullopt;
  }
  const Token& first = tokens->front();
  if (tokens->size() == 1 && first.kind == TokenKind::Hash) {
    return HexColour(first.name);
  }
  if (tokens->size() == 1 && first.kind == TokenKind::Ident) {
    return NamedColour(first.name);
  }
  if (first.kind != TokenKind::Function || tokens->back().kind != TokenKind::Close) {
    return std::nullopt;
  }
  const std::span<const Token> arguments = std::span(*tokens).subspan(1, tokens->size() - 2);
  return FunctionColour(first.name, arguments);
}

}  // namespace

std::optional<CssColour> ParseCssColour(std::string_view text) {
  // Today's forms first, so that each keeps exactly the colour it has always read as.
  if (const std::optional<ColourValue> colour = ParseColour(text)) {
    return CssColour{*colour};
  }
  return CssFormColour(text);
}

std::string OutsideSrgbText(std::string_view typed, ColourValue shown) {
  while (!typed.empty() && IsCssSpace(typed.front())) {
    typed.remove_prefix(1);
  }
  while (!typed.empty() && IsCssSpace(typed.back())) {
    typed.remove_suffix(1);
  }
  return std::string(typed) + " is outside sRGB: shown as " + HexText(shown);
}
