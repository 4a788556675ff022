#pragma once

#include "tests/e2e/MainWindow.h"
#include "tests/support/BmpReader.h"
#include "tests/support/IndependentColourMaths.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string>
#include <vector>

// A scan the user types in full: target (200, 100, 50) in the channel boxes, 10 to 90 in the
// start and end boxes, then "Scan" and "save".
inline constexpr independent::Rgb kTypedTarget{200, 100, 50};
inline constexpr int kTypedStart = 10;
inline constexpr int kTypedEnd = 90;

// Runs the typed scan, saves, and returns the bytes of the saved "pal.bmp" (empty, with a
// failure, when none appears).
inline std::vector<std::uint8_t> ScanTypedShadesAndSave(XSession& session,
                                                        const std::string& form1) {
  TypeInto(session, form1, mainwindow::kRedBox, std::to_string(kTypedTarget.red));
  TypeInto(session, form1, mainwindow::kGreenBox, std::to_string(kTypedTarget.green));
  TypeInto(session, form1, mainwindow::kBlueBox, std::to_string(kTypedTarget.blue));
  TypeInto(session, form1, mainwindow::kStartBox, std::to_string(kTypedStart));
  TypeInto(session, form1, mainwindow::kEndBox, std::to_string(kTypedEnd));
  Click(session, form1, mainwindow::kScan);
  return SavePalBmp(session, form1);
}

// Compares a saved picture of width x height with original(x, y) whitened where it is one of
// the typed scan's shades; returns how many pixels are whitened, or -1 after a failure at the
// first pixel that differs.
template <class Original>
int TypedScanWhitened(const std::vector<std::uint8_t>& bytes, int width, int height,
                      Original original) {
  const std::set<std::uint32_t> shades = independent::Shades(kTypedTarget, kTypedStart, kTypedEnd);
  int whitened = 0;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const independent::Rgb before = original(x, y);
      const bool shade = shades.count(independent::Packed(before)) != 0;
      const independent::Rgb expected = shade ? independent::Rgb{255, 255, 255} : before;
      if (BmpPixel(bytes, x, y) != expected) {
        ADD_FAILURE() << "pixel " << x << "," << y;
        return -1;
      }
      whitened += shade ? 1 : 0;
    }
  }
  return whitened;
}
