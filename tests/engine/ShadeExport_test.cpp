#include "engine/ShadeExport.h"

#include "tests/support/ColourValuePrinter.h"
#include "tests/support/IndependentColourMaths.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

using independent::Rgb;

// One shade as a format writes it, read back.
struct ReadShade {
  std::string strip;  // "lighter" or "darker"
  int percent;
  Rgb colour;
};

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    const std::size_t end = text.find('\n', start);
    if (end == std::string::npos) {
      ADD_FAILURE() << "the last line has no line end: \"" << text.substr(start) << "\"";
      lines.push_back(text.substr(start));
      break;
    }
    lines.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return lines;
}

// "#RRGGBB" with upper-case digits only.
std::optional<Rgb> ReadHex(const std::string& text) {
  if (text.size() != 7 || text[0] != '#') {
    return std::nullopt;
  }
  int channels[3] = {};
  for (int i = 0; i < 6; ++i) {
    const char c = text[static_cast<std::size_t>(1 + i)];
    int digit = 0;
    if (c >= '0' && c <= '9') {
      digit = c - '0';
    } else if (c >= 'A' && c <= 'F') {
      digit = c - 'A' + 10;
    } else {
      return std::nullopt;
    }
    channels[i / 2] = channels[i / 2] * 16 + digit;
  }
  return Rgb{channels[0], channels[1], channels[2]};
}

// "lighter 10%" or "darker 255%".
std::optional<std::pair<std::string, int>> ReadShadeName(const std::string& name) {
  std::istringstream in(name);
  std::string strip;
  int percent = -1;
  char sign = 0;
  if (!(in >> strip >> percent >> sign) || sign != '%') {
    return std::nullopt;
  }
  if ((strip != "lighter" && strip != "darker") || percent < 0 || percent > 255 ||
      name != strip + " " + std::to_string(percent) + "%") {
    return std::nullopt;
  }
  return std::make_pair(strip, percent);
}

std::vector<ReadShade> ReadCopiedText(const std::string& text) {
  std::vector<ReadShade> shades;
  for (const std::string& line : Lines(text)) {
    const std::size_t space = line.rfind(' ');
    const auto name = ReadShadeName(line.substr(0, space));
    const auto colour = ReadHex(space == std::string::npos ? "" : line.substr(space + 1));
    if (!name || !colour) {
      ADD_FAILURE() << "not a shade line: \"" << line << "\"";
      continue;
    }
    shades.push_back({name->first, name->second, *colour});
  }
  return shades;
}

// A palette as GIMP reads one: the magic line, then "Name:", "Columns:" and "#" lines, then
// "r g b name" lines. Also checks the channels are right-aligned to 3 characters, as GIMP writes.
std::vector<ReadShade> ReadGimpPalette(const std::string& text, std::string* name) {
  const std::vector<std::string> lines = Lines(text);
  std::vector<ReadShade> shades;
  if (lines.empty() || lines[0] != "GIMP Palette") {
    ADD_FAILURE() << "no \"GIMP Palette\" line first";
    return shades;
  }
  for (std::size_t i = 1; i < lines.size(); ++i) {
    const std::string& line = lines[i];
    if (line.rfind("Name: ", 0) == 0) {
      *name = line.substr(6);
      continue;
    }
    if (line.rfind("Columns:", 0) == 0 || line.rfind('#', 0) == 0) {
      continue;
    }
    int channels[3] = {-1, -1, -1};
    bool aligned = line.size() > 12 && line[3] == ' ' && line[7] == ' ' && line[11] == '\t';
    for (int c = 0; c < 3 && aligned; ++c) {
      const std::string field = line.substr(static_cast<std::size_t>(4 * c), 3);
      const std::size_t digits = field.find_first_not_of(' ');
      aligned = digits != std::string::npos &&
                field.find_first_not_of("0123456789", digits) == std::string::npos;
      if (aligned) {
        channels[c] = std::stoi(field.substr(digits));
        aligned = channels[c] <= 255;
      }
    }
    const auto shadeName = aligned ? ReadShadeName(line.substr(12)) : std::nullopt;
    if (!shadeName) {
      ADD_FAILURE() << "not a palette entry: \"" << line << "\"";
      continue;
    }
    shades.push_back(
        {shadeName->first, shadeName->second, Rgb{channels[0], channels[1], channels[2]}});
  }
  return shades;
}

// A style sheet holding one comment and one ":root" rule of "--strip-percent: #RRGGBB;"
// declarations, each name once.
std::vector<ReadShade> ReadCssProperties(const std::string& text, std::string* comment) {
  const std::vector<std::string> lines = Lines(text);
  std::vector<ReadShade> shades;
  if (lines.size() < 3 || lines[0].rfind("/* ", 0) != 0 ||
      lines[0].find(" */") != lines[0].size() - 3 || lines[1] != ":root {" || lines.back() != "}") {
    ADD_FAILURE() << "not a comment and one :root rule:\n" << text;
    return shades;
  }
  *comment = lines[0].substr(3, lines[0].size() - 6);
  std::set<std::string> names;
  for (std::size_t i = 2; i + 1 < lines.size(); ++i) {
    const std::string& line = lines[i];
    const std::size_t colon = line.find(": ");
    const std::size_t dash = line.find('-', 4);
    std::optional<Rgb> colour;
    int percent = -1;
    std::string strip;
    if (line.rfind("  --", 0) == 0 && colon != std::string::npos && dash < colon &&
        line.back() == ';') {
      strip = line.substr(4, dash - 4);
      const std::string digits = line.substr(dash + 1, colon - dash - 1);
      if (!digits.empty() && digits.find_first_not_of("0123456789") == std::string::npos) {
        percent = std::stoi(digits);
      }
      colour = ReadHex(line.substr(colon + 2, line.size() - colon - 3));
    }
    if ((strip != "lighter" && strip != "darker") || percent < 0 || percent > 255 || !colour) {
      ADD_FAILURE() << "not a shade property: \"" << line << "\"";
      continue;
    }
    if (!names.insert(line.substr(2, colon - 2)).second) {
      ADD_FAILURE() << "property declared twice: \"" << line << "\"";
    }
    shades.push_back({strip, percent, *colour});
  }
  return shades;
}

// The shades a format must hold, lighter strip first, worked out independently.
std::vector<ReadShade> ExpectedShades(Rgb picked, const std::vector<int>& percents) {
  std::vector<ReadShade> shades;
  shades.reserve(2 * percents.size());
  for (const int p : percents) {
    shades.push_back({"lighter", p, independent::Lighter(picked, p)});
  }
  for (const int p : percents) {
    shades.push_back({"darker", p, independent::Darker(picked, p)});
  }
  return shades;
}

std::vector<int> Range(int first, int end) {
  std::vector<int> percents;
  for (int p = first; p < end; ++p) {
    percents.push_back(p % 256);
  }
  return percents;
}

void ExpectSameShades(const std::vector<ReadShade>& actual,
                      const std::vector<ReadShade>& expected) {
  ASSERT_EQ(actual.size(), expected.size());
  for (std::size_t i = 0; i < actual.size(); ++i) {
    const ReadShade& a = actual[i];
    const ReadShade& e = expected[i];
    EXPECT_TRUE(a.strip == e.strip && a.percent == e.percent && a.colour.red == e.colour.red &&
                a.colour.green == e.colour.green && a.colour.blue == e.colour.blue)
        << "shade " << i << ": " << a.strip << " " << a.percent << "% (" << a.colour.red << ", "
        << a.colour.green << ", " << a.colour.blue << ") instead of " << e.strip << " " << e.percent
        << "% (" << e.colour.red << ", " << e.colour.green << ", " << e.colour.blue << ")";
  }
}

ColourValue ColourOf(Rgb c) {
  return ColourValue::FromChannels(c.red, c.green, c.blue);
}

constexpr Rgb kPicked{255, 0, 0};

TEST(ShadeExport, CopiedTextHasALineForEachRowOfEachStripLighterFirst) {
  const std::string text = ShadesAsText(StripShades(ColourOf(kPicked), 10, 3));
  EXPECT_EQ(Lines(text).front(), "lighter 10% #FF1A1A");
  EXPECT_EQ(Lines(text)[3], "darker 10% #E50000");
  ExpectSameShades(ReadCopiedText(text), ExpectedShades(kPicked, Range(10, 13)));
}

TEST(ShadeExport, GimpPaletteHoldsEveryShadeUnderTheColoursName) {
  const Rgb picked{200, 100, 50};
  std::string name;
  const std::string text = ShadesAsGimpPalette(StripShades(ColourOf(picked), 0, 101));
  ExpectSameShades(ReadGimpPalette(text, &name), ExpectedShades(picked, Range(0, 101)));
  EXPECT_EQ(name, "Shades of #C86432");
}

TEST(ShadeExport, CssHoldsEveryShadeAsACustomPropertyInARootRule) {
  const Rgb picked{200, 100, 50};
  std::string comment;
  const std::string text = ShadesAsCss(StripShades(ColourOf(picked), 0, 101));
  ExpectSameShades(ReadCssProperties(text, &comment), ExpectedShades(picked, Range(0, 101)));
  EXPECT_EQ(comment, "Shades of #C86432");
  EXPECT_NE(text.find("\n  --lighter-10: #CE7447;\n"), std::string::npos);
}

TEST(ShadeExport, NamesWrappedRowsByThePercentageTheyAreDrawnAt) {
  const Rgb picked{0, 128, 254};
  const ShadeList list = StripShades(ColourOf(picked), 250, 10);
  const std::vector<ReadShade> expected = ExpectedShades(picked, Range(250, 260));
  std::string name;
  std::string comment;
  ExpectSameShades(ReadCopiedText(ShadesAsText(list)), expected);
  ExpectSameShades(ReadGimpPalette(ShadesAsGimpPalette(list), &name), expected);
  ExpectSameShades(ReadCssProperties(ShadesAsCss(list), &comment), expected);
}

// 300 rows repeat the first 44 percentages; a style sheet declares each name once.
TEST(ShadeExport, CssDeclaresARepeatedPercentageOnceAndTheListsKeepEveryRow) {
  const Rgb picked{1, 2, 3};
  const ShadeList list = StripShades(ColourOf(picked), 0, 300);
  std::string name;
  std::string comment;
  ExpectSameShades(ReadCopiedText(ShadesAsText(list)), ExpectedShades(picked, Range(0, 300)));
  ExpectSameShades(ReadGimpPalette(ShadesAsGimpPalette(list), &name),
                   ExpectedShades(picked, Range(0, 300)));
  ExpectSameShades(ReadCssProperties(ShadesAsCss(list), &comment),
                   ExpectedShades(picked, Range(0, 256)));
}

TEST(ShadeExport, AnEmptyListGivesEmptyButValidFiles) {
  const ShadeList list = StripShades(ColourOf(kPicked), 5, 0);
  std::string name;
  std::string comment;
  EXPECT_EQ(ShadesAsText(list), "");
  EXPECT_TRUE(ReadGimpPalette(ShadesAsGimpPalette(list), &name).empty());
  EXPECT_EQ(name, "Shades of #FF0000");
  EXPECT_TRUE(ReadCssProperties(ShadesAsCss(list), &comment).empty());
  EXPECT_EQ(comment, "Shades of #FF0000");
}

}  // namespace
