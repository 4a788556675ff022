#include "engine/SimulatedView.h"

#include "engine/CubeGenerator.h"
#include "tests/support/BufferRaster.h"
#include "tests/support/ProgressLog.h"
#include "tests/support/RowRange.h"
#include "tests/support/TestRasters.h"
#include "tests/support/VisionViewPrinter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

void IgnoreProgress(std::int32_t /*count*/) {}

// The reference on every core, a slice of rows each.
BufferRaster ReferenceView(const BufferRaster& picture, const VisionView& view) {
  BufferRaster source = picture;
  BufferRaster shown(picture.Width(), picture.Height());
  ForEachSlice(picture.Height(), [&](int first, int rowCount) {
    RowRange from(source, first, rowCount);
    RowRange to(shown, first, rowCount);
    SimulateViewReference(from, to, view, IgnoreProgress);
  });
  return shown;
}

// Every view the keys offer, and severity 0, which the paper gives as normal vision.
std::vector<VisionView> EveryView() {
  std::vector<VisionView> views = {{VisionType::Normal, 10}, {VisionType::Achromatopsia, 10}};
  for (const VisionType type : {VisionType::Protan, VisionType::Deutan, VisionType::Tritan}) {
    for (int tenths = 0; tenths <= kMaxSeverityTenths; ++tenths) {
      views.push_back({type, tenths});
    }
  }
  return views;
}

class ViewOfTheCube : public testing::TestWithParam<VisionView> {};

// Each colour is in the cube once, so this is every colour through every view.
TEST_P(ViewOfTheCube, ShowsEveryColourAsTheReferenceDoes) {
  BufferRaster source = GeneratedCube();
  BufferRaster shown(kCubeSide, kCubeSide);
  ProgressLog progress;
  SimulateView(source, shown, GetParam(), progress.Callback());
  EXPECT_EQ(FirstDifference(shown, ReferenceView(GeneratedCube(), GetParam())), "");
  EXPECT_EQ(source.Bytes(), GeneratedCube().Bytes()) << "the picture seen changed";
  EXPECT_EQ(progress.Counts(), CountsPerRow(kCubeSide, kCubeSide));
  EXPECT_FALSE(progress.OffCaller());
}

INSTANTIATE_TEST_SUITE_P(EveryView, ViewOfTheCube, testing::ValuesIn(EveryView()));

struct PictureCase {
  int width;
  int height;
  VisionView view;
};

void PrintTo(const PictureCase& c, std::ostream* out) {
  *out << c.width << " x " << c.height << ", ";
  PrintTo(c.view, out);
}

class ViewOfAPicture : public testing::TestWithParam<PictureCase> {};

TEST_P(ViewOfAPicture, AgreesWithTheReferenceAndLeavesThePaddingAlone) {
  const PictureCase& c = GetParam();
  BufferRaster source(c.width, c.height);
  FillRandomly(source, static_cast<std::uint32_t>(c.width * 7919 + c.height));
  const BufferRaster original = source;
  BufferRaster shipped(c.width, c.height);
  FillRandomly(shipped, 99);
  BufferRaster reference = shipped;
  ProgressLog shippedProgress;
  SimulateView(source, shipped, c.view, shippedProgress.Callback());
  ProgressLog referenceProgress;
  SimulateViewReference(source, reference, c.view, referenceProgress.Callback());

  EXPECT_EQ(FirstDifference(shipped, reference), "");
  EXPECT_EQ(shipped.Bytes(), reference.Bytes()) << "padding bytes differ";
  EXPECT_EQ(source.Bytes(), original.Bytes());
  EXPECT_EQ(shippedProgress.Counts(), CountsPerRow(c.width, c.height));
  EXPECT_EQ(referenceProgress.Counts(), CountsPerRow(c.width, c.height));
}

TEST_P(ViewOfAPicture, TurnsThePictureItselfIntoTheView) {
  const PictureCase& c = GetParam();
  BufferRaster picture(c.width, c.height);
  FillRandomly(picture, static_cast<std::uint32_t>(c.width + 31 * c.height));
  BufferRaster expected = picture;
  SimulateViewReference(picture, expected, c.view, IgnoreProgress);
  SimulateView(picture, picture, c.view, IgnoreProgress);
  EXPECT_EQ(picture.Bytes(), expected.Bytes()) << FirstDifference(picture, expected);
}

INSTANTIATE_TEST_SUITE_P(Pictures, ViewOfAPicture,
                         testing::Values(PictureCase{1, 1, {VisionType::Deutan, 10}},
                                         PictureCase{2, 3, {VisionType::Protan, 6}},
                                         PictureCase{37, 23, {VisionType::Tritan, 3}},
                                         PictureCase{64, 1, {VisionType::Achromatopsia, 10}},
                                         PictureCase{1, 64, {VisionType::Normal, 10}},
                                         PictureCase{0, 5, {VisionType::Deutan, 10}},
                                         PictureCase{5, 0, {VisionType::Deutan, 10}},
                                         // Large enough to be split over the cores.
                                         PictureCase{2047, 1100, {VisionType::Deutan, 7}}));

TEST(SimulateView, RefusesAPictureOfAnotherSizeAndWritesNothing) {
  struct Sizes {
    int width;
    int height;
    std::string message;
  };
  BufferRaster source(20, 10);
  FillRandomly(source, 3);
  for (const Sizes& sizes :
       {Sizes{20, 11,
              "The picture to show the view in is 20 x 11 pixels, not the 20 x 10 of the "
              "picture seen"},
        Sizes{19, 10,
              "The picture to show the view in is 19 x 10 pixels, not the 20 x 10 of the "
              "picture seen"}}) {
    BufferRaster destination(sizes.width, sizes.height);
    FillRandomly(destination, 4);
    const BufferRaster before = destination;
    for (const auto simulate : {SimulateView, SimulateViewReference}) {
      try {
        simulate(source, destination, {VisionType::Deutan, 10}, IgnoreProgress);
        ADD_FAILURE() << "accepted " << sizes.width << " x " << sizes.height;
      } catch (const std::invalid_argument& error) {
        EXPECT_EQ(error.what(), sizes.message);
      }
      EXPECT_EQ(destination.Bytes(), before.Bytes());
    }
  }
}

TEST(SimulateView, RefusesASeverityOutOfRangeAndWritesNothing) {
  BufferRaster source(8, 8);
  FillRandomly(source, 5);
  BufferRaster destination(8, 8);
  const BufferRaster before = destination;
  for (const auto simulate : {SimulateView, SimulateViewReference}) {
    EXPECT_THROW(simulate(source, destination, {VisionType::Protan, 11}, IgnoreProgress),
                 std::invalid_argument);
    EXPECT_EQ(destination.Bytes(), before.Bytes());
  }
}

TEST(SimulateView, HasDoneTheRowsReportedBeforeTheProgressCallbackThrew) {
  BufferRaster source = GeneratedCube();
  BufferRaster shown(kCubeSide, kCubeSide);
  const auto stopAfterRow199 = [](std::int32_t count) {
    if (count == kCubeSide * 200) {
      throw std::runtime_error("cancelled");
    }
  };
  const VisionView deutan{VisionType::Deutan, 10};
  EXPECT_THROW(SimulateView(source, shown, deutan, stopAfterRow199), std::runtime_error);
  BufferRaster expected(kCubeSide, kCubeSide);
  RowRange from(source, 0, 200);
  RowRange to(expected, 0, 200);
  SimulateViewReference(from, to, deutan, IgnoreProgress);
  const std::ptrdiff_t rowBytes = 3 * std::ptrdiff_t{kCubeSide};
  for (int y = 0; y < 200; ++y) {
    ASSERT_TRUE(std::equal(shown.ScanLine(y), shown.ScanLine(y) + rowBytes, expected.ScanLine(y)))
        << "row " << y;
  }
}

}  // namespace
