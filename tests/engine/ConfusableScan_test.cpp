#include "engine/ConfusableScan.h"

#include "engine/ColourText.h"
#include "engine/CubeGenerator.h"
#include "engine/OkLab.h"
#include "tests/support/BufferRaster.h"
#include "tests/support/IndependentColourMaths.h"
#include "tests/support/ProgressLog.h"
#include "tests/support/RowRange.h"
#include "tests/support/TestRasters.h"
#include "tests/support/VisionViewPrinter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <ostream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

// Global, beside Confusable, for GoogleTest to find.
void PrintTo(const Confusable& c, std::ostream* out) {
  PrintTo(c.view, out);
  *out << ", pick " << HexText(c.pick) << ", distance " << c.distance;
}

namespace {

using independent::Rgb;

// A distance this close to a pixel's may go either way.
constexpr double kTie = 1e-9;

void IgnoreProgress(std::int32_t /*count*/) {}

ColourValue ColourOf(Rgb c) {
  return ColourValue::FromChannels(c.red, c.green, c.blue);
}

BufferRaster ReferenceScan(const BufferRaster& picture, const Confusable& confusable) {
  BufferRaster scanned = picture;
  ForEachSlice(picture.Height(), [&](int first, int rowCount) {
    RowRange rows(scanned, first, rowCount);
    ScanConfusableReference(rows, confusable, IgnoreProgress);
  });
  return scanned;
}

// "" when the scans agree on every pixel but those whose seen colour lies within kTie of the
// distance; else the first other pixel that differs. Counts in `whitened` the pixels the
// reference turned white.
std::string FirstDisagreement(const BufferRaster& picture, const BufferRaster& shipped,
                              const BufferRaster& reference, const Confusable& confusable,
                              long long& whitened) {
  const OkLab target = OkLabOf(SimulatedColour(confusable.pick, confusable.view));
  whitened = 0;
  for (int y = 0; y < picture.Height(); ++y) {
    for (int x = 0; x < picture.Width(); ++x) {
      const std::uint8_t* before = PixelOf(picture, x, y);
      const std::uint8_t* expected = PixelOf(reference, x, y);
      whitened += std::equal(before, before + 3, expected) ? 0 : 1;
      if (std::equal(expected, expected + 3, PixelOf(shipped, x, y))) {
        continue;
      }
      const ColourValue colour = ColourValue::FromChannels(before[2], before[1], before[0]);
      const double distance = DeltaEOk(OkLabOf(SimulatedColour(colour, confusable.view)), target);
      if (std::abs(distance - confusable.distance) > kTie) {
        std::ostringstream text;
        text << "pixel (" << x << ", " << y << "), " << HexText(colour) << " at " << distance
             << ", differs";
        return text.str();
      }
    }
  }
  return "";
}

class ConfusableOnTheCube : public testing::TestWithParam<Confusable> {};

TEST_P(ConfusableOnTheCube, WhitensWhatTheReferenceWhitens) {
  const Confusable& confusable = GetParam();
  BufferRaster shipped = GeneratedCube();
  ProgressLog progress;
  ScanConfusable(shipped, confusable, progress.Callback());
  const BufferRaster reference = ReferenceScan(GeneratedCube(), confusable);
  long long whitened = 0;
  EXPECT_EQ(FirstDisagreement(GeneratedCube(), shipped, reference, confusable, whitened), "");
  EXPECT_GT(whitened, 0) << "nothing to tell apart";
  EXPECT_EQ(progress.Counts(), CountsPerRow(kCubeSide, kCubeSide));
  EXPECT_FALSE(progress.OffCaller());
}

INSTANTIATE_TEST_SUITE_P(
    Picks, ConfusableOnTheCube,
    testing::Values(Confusable{{VisionType::Deutan, 10}, ColourOf({255, 0, 0}), 0.03},
                    Confusable{{VisionType::Protan, 5}, ColourOf({0, 128, 0}), 0.1},
                    Confusable{{VisionType::Tritan, 10}, ColourOf({0, 0, 255}), 0.05},
                    Confusable{{VisionType::Achromatopsia, 10}, ColourOf({90, 90, 90}), 0.01},
                    // Near black the cells of colours are widest in OKLab.
                    Confusable{{VisionType::Deutan, 3}, ColourOf({10, 5, 20}), 0.2},
                    // Nothing but the very colours seen as the pick's.
                    Confusable{{VisionType::Protan, 10}, ColourOf({200, 100, 50}), 1e-7},
                    // Black is 1 from white: the whole cube, ties aside.
                    Confusable{{VisionType::Deutan, 10}, ColourOf({255, 255, 255}), 1.0}));

TEST(ScanConfusable, WhitensThePickAndWhatADeuteranopeSeesAsIt) {
  BufferRaster scanned = GeneratedCube();
  const Confusable red{{VisionType::Deutan, 10}, ColourOf({255, 0, 0}), 0.03};
  ScanConfusable(scanned, red, IgnoreProgress);
  const auto isWhite = [&scanned](Rgb c) {
    const independent::CubePosition at = independent::CubePositionOf(c);
    const std::uint8_t* pixel = PixelOf(scanned, at.x, at.y);
    return pixel[0] == 255 && pixel[1] == 255 && pixel[2] == 255;
  };
  EXPECT_TRUE(isWhite({255, 0, 0}));
  // A green a deuteranope sees as #A29121, 0.0099 from red's #A39000.
  EXPECT_TRUE(isWhite({86, 166, 0}));
  EXPECT_FALSE(isWhite({0, 0, 255}));
  EXPECT_FALSE(isWhite({0, 255, 0}));
}

struct PictureCase {
  int width;
  int height;
  Confusable confusable;
};

void PrintTo(const PictureCase& c, std::ostream* out) {
  *out << c.width << " x " << c.height << ", ";
  PrintTo(c.confusable, out);
}

class ConfusableOnAPicture : public testing::TestWithParam<PictureCase> {};

// Random colours, every fifth pixel the pick, so that some turn white.
TEST_P(ConfusableOnAPicture, AgreesWithTheReferenceAndLeavesThePaddingAlone) {
  const PictureCase& c = GetParam();
  BufferRaster picture(c.width, c.height);
  FillRandomly(picture, static_cast<std::uint32_t>(c.width * 131 + c.height));
  for (int y = 0; y < c.height; ++y) {
    for (int x = 0; x < c.width; ++x) {
      if ((y * c.width + x) % 5 == 0) {
        std::uint8_t* pixel = PixelOf(picture, x, y);
        pixel[0] = c.confusable.pick.Blue();
        pixel[1] = c.confusable.pick.Green();
        pixel[2] = c.confusable.pick.Red();
      }
    }
  }
  BufferRaster shipped = picture;
  ProgressLog progress;
  ScanConfusable(shipped, c.confusable, progress.Callback());
  BufferRaster reference = picture;
  ProgressLog referenceProgress;
  ScanConfusableReference(reference, c.confusable, referenceProgress.Callback());

  long long whitened = 0;
  EXPECT_EQ(FirstDisagreement(picture, shipped, reference, c.confusable, whitened), "");
  EXPECT_EQ(whitened > 0, c.width * c.height > 0);
  // The padding is no pixel: every byte equal, ties aside.
  if (FirstDisagreement(picture, shipped, reference, c.confusable, whitened).empty()) {
    EXPECT_EQ(shipped.Bytes(), reference.Bytes());
  }
  EXPECT_EQ(progress.Counts(), CountsPerRow(c.width, c.height));
  EXPECT_EQ(referenceProgress.Counts(), CountsPerRow(c.width, c.height));
  EXPECT_FALSE(progress.OffCaller());
}

INSTANTIATE_TEST_SUITE_P(
    Pictures, ConfusableOnAPicture,
    testing::Values(PictureCase{1, 1, {{VisionType::Deutan, 10}, ColourOf({255, 0, 0}), 0.03}},
                    PictureCase{3, 5, {{VisionType::Protan, 4}, ColourOf({40, 200, 90}), 0.08}},
                    PictureCase{37, 23, {{VisionType::Tritan, 9}, ColourOf({250, 250, 10}), 0.15}},
                    PictureCase{64, 1, {{VisionType::Achromatopsia, 10}, ColourOf({0, 0, 0}), 0.3}},
                    PictureCase{0, 4, {{VisionType::Deutan, 10}, ColourOf({255, 0, 0}), 0.03}},
                    PictureCase{4, 0, {{VisionType::Deutan, 10}, ColourOf({255, 0, 0}), 0.03}},
                    // Large enough to be split over the cores.
                    PictureCase{
                        2047, 1100, {{VisionType::Deutan, 10}, ColourOf({120, 60, 200}), 0.05}}));

TEST(ScanConfusable, HasScannedTheRowsReportedBeforeTheProgressCallbackThrew) {
  const Confusable red{{VisionType::Deutan, 10}, ColourOf({255, 0, 0}), 0.2};
  BufferRaster scanned = GeneratedCube();
  const auto stopAfterRow299 = [](std::int32_t count) {
    if (count == kCubeSide * 300) {
      throw std::runtime_error("cancelled");
    }
  };
  EXPECT_THROW(ScanConfusable(scanned, red, stopAfterRow299), std::runtime_error);
  BufferRaster expected = GeneratedCube();
  RowRange first300(expected, 0, 300);
  ScanConfusableReference(first300, red, IgnoreProgress);
  int rowsChanged = 0;
  for (int y = 0; y < 300; ++y) {
    const std::size_t bytes = 3 * std::size_t{kCubeSide};
    ASSERT_TRUE(std::equal(scanned.ScanLine(y), scanned.ScanLine(y) + bytes, expected.ScanLine(y)))
        << "row " << y;
    rowsChanged += std::equal(GeneratedCube().ScanLine(y), GeneratedCube().ScanLine(y) + bytes,
                              expected.ScanLine(y))
                       ? 0
                       : 1;
  }
  EXPECT_GT(rowsChanged, 0) << "the rows checked hold nothing to whiten";
}

TEST(ScanConfusable, RefusesASeverityOutOfRangeAndChangesNothing) {
  BufferRaster picture(8, 8);
  FillRandomly(picture, 8);
  const BufferRaster before = picture;
  const Confusable bad{{VisionType::Tritan, 11}, ColourOf({255, 0, 0}), 0.03};
  for (const auto scan : {ScanConfusable, ScanConfusableReference}) {
    EXPECT_THROW(scan(picture, bad, IgnoreProgress), std::invalid_argument);
    EXPECT_EQ(picture.Bytes(), before.Bytes());
  }
}

}  // namespace
