#include "engine/PaletteFile.h"

#include "engine/PaletteIdentifier.h"
#include "engine/PaletteReadError.h"
#include "tests/support/PalettePrinter.h"
#include "tests/support/SwatchFileBytes.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace {

using namespace swatch_bytes;

// Every channel value in every channel, and names that test each format's text: spaces,
// quotes, backslashes, letters outside ASCII and outside the Basic Multilingual Plane.
Palette Sample() {
  Palette palette{"Sample", 0, {}};
  const std::vector<std::string> names = {
      "Sky blue", "say \"hi\"", "back\\slash", "Ärger grün", "clover \xF0\x9F\x8D\x80", ""};
  for (int value = 0; value < 256; ++value) {
    palette.entries.push_back({ColourValue::FromChannels(value, 255 - value, value * 7),
                               names[static_cast<std::size_t>(value) % names.size()]});
  }
  return palette;
}

struct RoundTripCase {
  const char* path;
  PaletteFormat format;
  // The style sheets name a swatch by its identifier; the others keep the name.
  bool namesAsIdentifiers;
};

void PrintTo(const RoundTripCase& c, std::ostream* out) {
  *out << c.path;
}

class PaletteRoundTrip : public testing::TestWithParam<RoundTripCase> {};

TEST_P(PaletteRoundTrip, ReadsBackTheSameColoursAndNames) {
  const RoundTripCase& c = GetParam();
  ASSERT_EQ(PaletteFormatOfPath(c.path), c.format);
  const Palette written = Sample();
  const Palette read = ReadPalette(PaletteBytes(written, c.format));

  std::vector<PaletteEntry> expected = written.entries;
  if (c.namesAsIdentifiers) {
    std::vector<std::string_view> names;
    for (const PaletteEntry& entry : written.entries) {
      names.push_back(entry.name);
    }
    const std::vector<std::string> identifiers = PaletteIdentifiers(names);
    for (std::size_t i = 0; i < expected.size(); ++i) {
      expected[i].name = identifiers[i];
    }
  }
  EXPECT_EQ(read.entries, expected);
}

INSTANTIATE_TEST_SUITE_P(EachFormat, PaletteRoundTrip,
                         testing::Values(RoundTripCase{"a.gpl", PaletteFormat::Gimp, false},
                                         RoundTripCase{"a.ase", PaletteFormat::Ase, false},
                                         RoundTripCase{"a.aco", PaletteFormat::Aco, false},
                                         RoundTripCase{"a.css", PaletteFormat::Css, true},
                                         RoundTripCase{"a.scss", PaletteFormat::Scss, true},
                                         RoundTripCase{"A.JSON", PaletteFormat::Json, false},
                                         RoundTripCase{"a.Tailwind.CSS", PaletteFormat::Tailwind,
                                                       true}));

TEST(PaletteRoundTrip, KeepsTheGimpPalettesNameAndColumns) {
  Palette palette = Sample();
  palette.columns = 16;
  const Palette read = ReadPalette(PaletteBytes(palette, PaletteFormat::Gimp));
  EXPECT_EQ(read, palette);
}

TEST(PaletteFormatOfPath, KnowsOnlyThePaletteExtensions) {
  EXPECT_EQ(PaletteFormatOfPath("/home/me/colours.Gpl"), PaletteFormat::Gimp);
  EXPECT_EQ(PaletteFormatOfPath("x.Scss"), PaletteFormat::Scss);
  EXPECT_EQ(PaletteFormatOfPath("x.scss.txt"), std::nullopt);
  EXPECT_EQ(PaletteFormatOfPath("gpl"), std::nullopt);
  EXPECT_EQ(PaletteFormatOfPath("x.png"), std::nullopt);
}

// Only the double ending makes a Tailwind theme; a style sheet called tailwind.css is CSS.
TEST(PaletteFormatOfPath, TellsATailwindThemeFromPlainCss) {
  EXPECT_EQ(PaletteFormatOfPath("/web/brand.tailwind.css"), PaletteFormat::Tailwind);
  EXPECT_EQ(PaletteFormatOfPath("brand.TailWind.Css"), PaletteFormat::Tailwind);
  EXPECT_EQ(PaletteFormatOfPath("/web/tailwind.css"), PaletteFormat::Css);
  EXPECT_EQ(PaletteFormatOfPath("brand-tailwind.css"), PaletteFormat::Css);
  EXPECT_EQ(PaletteFormatOfPath("brand.tailwind.css.bak"), std::nullopt);
}

struct RefusalCase {
  const char* what;
  std::string bytes;
  const char* reason;
};

void PrintTo(const RefusalCase& c, std::ostream* out) {
  *out << c.what;
}

class PaletteRefusal : public testing::TestWithParam<RefusalCase> {};

TEST_P(PaletteRefusal, NamesTheFileAndTheReason) {
  const RefusalCase& c = GetParam();
  try {
    ReadPalette(c.bytes);
    FAIL() << "read without a complaint";
  } catch (const PaletteReadError& error) {
    EXPECT_STREQ(error.what(), c.reason);
    EXPECT_EQ(error.MessageFor("/tmp/in.pal"),
              "Cannot read \"/tmp/in.pal\": " + std::string(c.reason));
  }
}

const char* const kNotAPalette = "not a palette file (.gpl, .ase, .aco, .css, .scss, .json)";

std::string AseRed(std::string_view name) {
  return AseBlock(1, AseName(name) + "RGB " + Float(1) + Float(0) + Float(0) + Word(2));
}

INSTANTIATE_TEST_SUITE_P(
    ForeignAndDamaged, PaletteRefusal,
    testing::Values(
        RefusalCase{"an empty file", "", kNotAPalette},
        RefusalCase{"a PNG picture", std::string("\x89PNG\r\n\x1A\n\0\0\0\x0DIHDR", 16),
                    kNotAPalette},
        RefusalCase{"plain text", "Dear diary,\nno colours today.\n", kNotAPalette},
        RefusalCase{"a style sheet without colours", ":root { --gap: 4px; }\n", kNotAPalette},
        RefusalCase{"a GIMP colour with two channels", "GIMP Palette\n#\n1 2\n",
                    "line 3 is not a colour (red green blue name)"},
        RefusalCase{"a GIMP channel past 255", "GIMP Palette\n0 0 0 black\n256 0 0 x\n",
                    "line 3 is not a colour (red green blue name)"},
        RefusalCase{"a GIMP column count in words", "GIMP Palette\nColumns: four\n",
                    "line 2 has no column count"},
        RefusalCase{"an .ase header cut short", "ASEF" + Word(1), "damaged block at offset 0"},
        RefusalCase{"an .ase block longer than the file",
                    AseHeader(1) + Word(1) + Long(1000) + "RGB ", "damaged block at offset 12"},
        RefusalCase{"an .ase name longer than its block",
                    AseHeader(1) + AseBlock(1, Word(500) + Units("ab")),
                    "damaged block at offset 12"},
        RefusalCase{"an .ase colour cut inside its block",
                    AseHeader(1) + AseBlock(1, AseName("a") + "RGB " + Float(1)),
                    "damaged block at offset 12"},
        RefusalCase{"an .ase count of blocks past the end", AseHeader(0xFFFFFFFF) + AseRed("a"),
                    "damaged block at offset 42"},
        RefusalCase{"an .ase of version 2", "ASEF" + Word(2) + Word(0) + Long(0),
                    "unsupported version 2.0"},
        RefusalCase{"an .ase colour model nobody knows",
                    AseHeader(1) + AseBlock(1, AseName("a") + "HSV " + Float(0) + Word(2)),
                    "unknown colour model \"HSV \" at offset 24"},
        RefusalCase{"an .aco count past the end", Word(1) + Word(65535),
                    "damaged block at offset 4"},
        RefusalCase{"an .aco second colour cut short",
                    Word(1) + Word(2) + AcoColour(0, 1, 2, 3, 0) + Word(0),
                    "damaged block at offset 14"},
        RefusalCase{"an .aco name longer than the file",
                    Word(2) + Word(1) + AcoColour(0, 1, 2, 3, 0) + Long(0xFFFFFFFF) + Word(65),
                    "damaged block at offset 4"},
        RefusalCase{"an .aco version 2 section cut after version 1",
                    Word(1) + Word(1) + AcoColour(0, 1, 2, 3, 0) + Word(2) + Word(1) +
                        AcoColour(0, 1, 2, 3, 0) + Long(3),
                    "damaged block at offset 18"},
        RefusalCase{"an .aco colour space nobody knows",
                    Word(1) + Word(1) + AcoColour(3, 0, 0, 0, 0),
                    "unknown colour space 3 at offset 4"},
        RefusalCase{"a JSON entry without hex", "[{\"name\": \"a\", \"hex\": \"#12\"}]",
                    "entry 1 has no colour (\"hex\": \"#RRGGBB\")"},
        RefusalCase{"a JSON entry of the wrong kind", "[{\"hex\": \"#FFF\"}, 7]",
                    "damaged JSON at offset 18"},
        RefusalCase{"JSON cut short", "[{\"hex\": \"#FFF", "damaged JSON at offset 14"},
        RefusalCase{"JSON with a bad escape", "[{\"name\": \"a\\q\"}]",
                    "damaged JSON at offset 13"},
        RefusalCase{"JSON nested past reason",
                    "[{\"x\": " + std::string(100, '[') + std::string(100, ']') + "}]",
                    "damaged JSON at offset 71"},
        RefusalCase{"JSON with text after the array", "[]x", "damaged JSON at offset 2"}));

// A valid file of each binary or structured format, cut at every length: each prefix is read
// or refused with a PaletteReadError, nothing else (and the sanitizer build sees no read past
// the bytes).
TEST(PaletteRefusal, EveryTruncationIsReadOrRefusedCleanly) {
  Palette palette = Sample();
  palette.entries.resize(4);
  for (const PaletteFormat format :
       {PaletteFormat::Gimp, PaletteFormat::Ase, PaletteFormat::Aco, PaletteFormat::Css,
        PaletteFormat::Scss, PaletteFormat::Json, PaletteFormat::Tailwind}) {
    const std::string whole = PaletteBytes(palette, format);
    for (std::size_t length = 0; length < whole.size(); ++length) {
      try {
        ReadPalette(std::string_view(whole).substr(0, length));
      } catch (const PaletteReadError&) {
      } catch (const std::exception& other) {
        ADD_FAILURE() << "format " << static_cast<int>(format) << " cut at " << length << " threw "
                      << other.what();
      }
    }
  }
}

// A truncated binary file is refused, never read as fewer colours.
TEST(PaletteRefusal, RefusesEveryCutOfTheBinaryFormats) {
  Palette palette = Sample();
  palette.entries.resize(3);
  for (const PaletteFormat format : {PaletteFormat::Ase, PaletteFormat::Aco}) {
    const std::string whole = PaletteBytes(palette, format);
    // An .aco cut between its two sections is a whole version 1 file.
    const std::size_t versionOneEnd = 4 + 3 * 10;
    for (std::size_t length = 0; length < whole.size(); ++length) {
      if (format == PaletteFormat::Aco && length >= versionOneEnd && length < versionOneEnd + 4) {
        continue;
      }
      EXPECT_THROW(ReadPalette(std::string_view(whole).substr(0, length)), PaletteReadError)
          << "format " << static_cast<int>(format) << " cut at " << length;
    }
  }
}

}  // namespace
