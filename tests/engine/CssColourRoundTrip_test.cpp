#include "engine/ColourText.h"
#include "engine/CssColourParser.h"
#include "engine/CssColourText.h"
#include "engine/RowChunks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace {

using Readout = std::string (*)(ColourValue);

struct FormCase {
  std::string name;
  Readout readout;
  // The most a channel may come back off by, for forms whose decimals are coarser than 8 bits.
  int tolerance;
  // The hue forms write a grey's hue as none; no other colour may have it.
  bool greysHaveNoHue;
};

void PrintTo(const FormCase& c, std::ostream* out) {
  *out << c.name;
}

bool IsGrey(ColourValue c) {
  return c.Red() == c.Green() && c.Green() == c.Blue();
}

// Whether the readout of a colour reads back to it (to within the tolerance), inside sRGB,
// opaque, with none for the hue of greys alone.
bool ReadsBack(const FormCase& form, ColourValue colour) {
  const std::string text = form.readout(colour);
  const std::optional<CssColour> read = ParseCssColour(text);
  if (!read || !read->opaque || read->broughtIntoSrgb) {
    return false;
  }
  const auto off = [](int a, int b) { return std::abs(a - b); };
  const int worst =
      std::max({off(read->colour.Red(), colour.Red()), off(read->colour.Green(), colour.Green()),
                off(read->colour.Blue(), colour.Blue())});
  const bool hasNone = text.find("none") != std::string::npos;
  return worst <= form.tolerance && hasNone == (form.greysHaveNoHue && IsGrey(colour));
}

class EveryColourInEveryForm : public testing::TestWithParam<FormCase> {};

// All 16,777,216 colours, a row of 4096 of them at a time on every usable processor.
TEST_P(EveryColourInEveryForm, ReadsBackToTheSameColour) {
  constexpr int kRows = 4096;
  constexpr std::uint32_t kNone = 0xFFFFFFFFu;
  std::atomic<std::uint32_t> firstFailure{kNone};
  ForEachRowChunk(
      kRows, 16, UsableThreads(),
      [&](int firstRow, int endRow) {
        for (std::uint32_t raw = static_cast<std::uint32_t>(firstRow) * kRows;
             raw < static_cast<std::uint32_t>(endRow) * kRows; ++raw) {
          if (!ReadsBack(GetParam(), ColourValue(raw))) {
            std::uint32_t seen = firstFailure.load();
            while (raw < seen && !firstFailure.compare_exchange_weak(seen, raw)) {
            }
            return;
          }
        }
      },
      [](int, int) {});
  const std::uint32_t failure = firstFailure.load();
  if (failure != kNone) {
    const ColourValue colour(failure);
    const std::string text = GetParam().readout(colour);
    const std::optional<CssColour> read = ParseCssColour(text);
    ADD_FAILURE() << HexText(colour) << " is written " << text << ", which reads back as "
                  << (read ? HexText(read->colour) : "nothing")
                  << (read && read->broughtIntoSrgb ? " brought into sRGB" : "");
  }
}

// Whole-unit hsl() and hsv() tell fewer colours apart (360 x 101 x 101) than there are, so they
// come back within their rounding: half a degree moves a channel by up to 255 / 120, half a
// percent of saturation and of lightness (or value) by up to 1.275 each, 4.7 in all, and the
// 8-bit rounding half a unit more. OKLab's four decimals are a little coarser than 8 bits where
// a saturated colour has a channel near 0, whose light changes fastest there: one unit.
INSTANTIATE_TEST_SUITE_P(Readouts, EveryColourInEveryForm,
                         testing::ValuesIn(std::vector<FormCase>{
                             {"hex", &HexText, 0, false},
                             {"rgb", &RgbText, 0, false},
                             {"hsl", &HslText, 5, false},
                             {"hsv", &HsvText, 5, false},
                             {"hwb", &HwbText, 0, true},
                             {"lab", &LabText, 0, false},
                             {"lch", &LchText, 0, true},
                             {"oklab", &OkLabText, 1, false},
                             {"oklch", &OkLchText, 1, true},
                             {"exact_oklch", &ExactOkLchText, 0, true},
                         }),
                         [](const testing::TestParamInfo<FormCase>& form) {
                           return form.param.name;
                         });

}  // namespace
