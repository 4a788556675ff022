#include "ui/PictureDocument.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace {

using Origin = PictureDocument::TPictureOrigin;
using Place = PictureDocument::TScrollPlace;

// Every pixel a colour of its own position, so a wrong or shifted pixel shows.
TColor ColourAt(int x, int y, int seed) {
  return TColor{static_cast<std::uint32_t>(((x * 7 + seed) & 0xFF) | ((y * 13 & 0xFF) << 8) |
                                           ((seed * 29 & 0xFF) << 16))};
}

std::unique_ptr<TBitmap> Picture(int width, int height, int seed) {
  auto picture = std::make_unique<TBitmap>(width, height, TPixelFormat::pf24bit);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      picture->SetPixel(x, y, ColourAt(x, y, seed));
    }
  }
  return picture;
}

Origin OpenedOrigin(const std::string& name, int width, int height) {
  return Origin{name, {width, height}, ""};
}

// Opens a width x height picture of `seed`'s colours, as Ctrl+O does.
void Open(PictureDocument& document, int width, int height, int seed, Place place = {}) {
  // Built step by step: GCC 12 warns falsely on a chain of + here.
  std::string name = "p";
  name += std::to_string(seed);
  name += ".png";
  document.NewWorkPicture(Picture(width, height, seed), OpenedOrigin(name, width, height), place,
                          [](TBitmap& /*opened*/) {});
}

// Whether the shown picture is `seed`'s width x height picture, pixel for pixel.
::testing::AssertionResult ShowsPicture(const PictureDocument& document, int width, int height,
                                        int seed) {
  const TBitmap& shown = document.Shown();
  if (shown.Width() != width || shown.Height() != height) {
    return ::testing::AssertionFailure() << "shown " << shown.Width() << " x " << shown.Height();
  }
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      if (shown.Pixel(x, y) != ColourAt(x, y, seed)) {
        return ::testing::AssertionFailure() << "pixel " << x << ", " << y;
      }
    }
  }
  return ::testing::AssertionSuccess();
}

TEST(PictureDocumentTest, BeforeAnyPictureNothingIsShownOrCanBeTakenBack) {
  PictureDocument document;
  EXPECT_EQ(document.WorkPicture(), nullptr);
  EXPECT_FALSE(document.HasShownPixels());
  EXPECT_EQ(document.Origin().fullSize, (PictureSize{kCubeSide, kCubeSide}));
  Place place;
  EXPECT_FALSE(document.Undo(place));
  EXPECT_FALSE(document.Redo(place));
}

TEST(PictureDocumentTest, AnOpenedPictureShowsAtItsOwnSizeSharingItsPixels) {
  PictureDocument document;
  Open(document, 30, 20, 1);
  EXPECT_TRUE(ShowsPicture(document, 30, 20, 1));
  EXPECT_EQ(document.Origin().name, "p1.png");
  EXPECT_EQ(document.ZoomPercent(), 100);
  EXPECT_EQ(document.Magnification(), 1);
  // Shared, the rows are the working image's own.
  EXPECT_EQ(document.Shown().ScanLine(0), document.WorkPicture()->ScanLine(0));
  EXPECT_EQ(document.History().UndoSteps(), 1u);
}

TEST(PictureDocumentTest, TheFillWorksOnTheNewPictureBeforeItShows) {
  PictureDocument document;
  Open(document, 8, 8, 1);
  // As a scan does: the shown picture, changed where a colour matches.
  auto scanned = std::make_unique<TBitmap>();
  scanned->Assign(document.Shown());
  const Origin origin = document.Origin();
  document.NewWorkPicture(std::move(scanned), origin, {},
                          [](TBitmap& work) { work.SetPixel(3, 4, clWhite); });
  EXPECT_EQ(document.Shown().Pixel(3, 4), clWhite);
  EXPECT_EQ(document.Shown().Pixel(4, 4), ColourAt(4, 4, 1));
  EXPECT_EQ(document.Origin().name, "p1.png");
  Place place;
  ASSERT_TRUE(document.Undo(place));
  EXPECT_TRUE(ShowsPicture(document, 8, 8, 1));
}

struct ZoomCase {
  int width;
  int height;
  std::uint8_t percent;
  int shownWidth;
  int shownHeight;
};

class DocumentZoomTest : public ::testing::TestWithParam<ZoomCase> {};

TEST_P(DocumentZoomTest, ShowsThePictureAtItsLevelWithPointSampling) {
  const ZoomCase c = GetParam();
  PictureDocument document;
  Open(document, c.width, c.height, 2);
  document.ZoomTo(c.percent);
  EXPECT_EQ(document.ZoomPercent(), c.percent);
  const TBitmap& shown = document.Shown();
  ASSERT_EQ(shown.Width(), c.shownWidth);
  ASSERT_EQ(shown.Height(), c.shownHeight);
  for (int y = 0; y < c.shownHeight; ++y) {
    for (int x = 0; x < c.shownWidth; ++x) {
      ASSERT_EQ(shown.Pixel(x, y),
                ColourAt(x * c.width / c.shownWidth, y * c.height / c.shownHeight, 2))
          << x << ", " << y;
    }
  }
  // Only the shown picture changes.
  EXPECT_EQ(document.WorkPicture()->Width(), c.width);
  EXPECT_EQ(document.History().UndoSteps(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Levels, DocumentZoomTest,
                         ::testing::Values(ZoomCase{40, 20, 50, 20, 10},
                                           ZoomCase{40, 20, 25, 10, 5},
                                           ZoomCase{40, 20, 75, 30, 15}, ZoomCase{40, 20, 10, 4, 2},
                                           ZoomCase{40, 20, 100, 40, 20},
                                           // Never below one pixel.
                                           ZoomCase{3, 1, 10, 1, 1}));

TEST(PictureDocumentTest, AScanOfAZoomedPictureZoomsByTheOriginalPicture) {
  PictureDocument document;
  Open(document, 40, 20, 3);
  document.ZoomTo(50);
  auto scanned = std::make_unique<TBitmap>();
  scanned->Assign(document.Shown());
  const Origin origin = document.Origin();
  document.NewWorkPicture(std::move(scanned), origin, {}, [](TBitmap& /*work*/) {});
  ASSERT_EQ(document.Shown().Width(), 20);
  document.ZoomTo(100);
  EXPECT_EQ(document.Shown().Width(), 40);
  EXPECT_EQ(document.Shown().Height(), 20);
  document.ZoomTo(50);
  // The working image's own size: shown itself, not a rendering of it.
  EXPECT_EQ(document.Shown().ScanLine(0), document.WorkPicture()->ScanLine(0));
}

TEST(PictureDocumentTest, BeforeAnyPictureAZoomShowsWhiteOfTheCubesSize) {
  PictureDocument document;
  document.ZoomTo(10);
  ASSERT_EQ(document.Shown().Width(), ZoomedSize(10, {kCubeSide, kCubeSide}).width);
  EXPECT_EQ(document.Shown().Pixel(0, 0), clWhite);
  EXPECT_EQ(document.Shown().Pixel(408, 408), clWhite);
}

struct MagnifyCase {
  std::uint8_t zoomBefore;
  bool rezooms;
};

class DocumentMagnifyTest : public ::testing::TestWithParam<MagnifyCase> {};

TEST_P(DocumentMagnifyTest, MagnifiesThePictureOfAHundredPercent) {
  const MagnifyCase c = GetParam();
  PictureDocument document;
  Open(document, 40, 20, 4);
  document.ZoomTo(c.zoomBefore);
  EXPECT_EQ(document.MagnifyTo(4), c.rezooms);
  EXPECT_EQ(document.Magnification(), 4);
  EXPECT_EQ(document.ZoomPercent(), 100);
  EXPECT_TRUE(ShowsPicture(document, 40, 20, 4));
  // From one magnification to the next the shown picture stays.
  EXPECT_FALSE(document.MagnifyTo(8));
  EXPECT_EQ(document.Magnification(), 8);
}

INSTANTIATE_TEST_SUITE_P(FromLevels, DocumentMagnifyTest,
                         ::testing::Values(MagnifyCase{100, false}, MagnifyCase{50, true},
                                           MagnifyCase{10, true}));

TEST(PictureDocumentTest, UndoAndRedoBringBackPictureZoomMagnificationPlaceAndOrigin) {
  PictureDocument document;
  Open(document, 40, 20, 5, Place{1, 2});
  document.ZoomTo(50);
  Open(document, 30, 30, 6, Place{11, 12});
  document.MagnifyTo(8);
  Open(document, 10, 10, 7, Place{21, 22});

  Place place{31, 32};
  ASSERT_TRUE(document.Undo(place));
  EXPECT_EQ(place.horz, 21);
  EXPECT_EQ(place.vert, 22);
  EXPECT_TRUE(ShowsPicture(document, 30, 30, 6));
  EXPECT_EQ(document.Magnification(), 8);
  EXPECT_EQ(document.Origin().name, "p6.png");

  ASSERT_TRUE(document.Undo(place));
  EXPECT_EQ(place.horz, 11);
  EXPECT_EQ(document.ZoomPercent(), 50);
  EXPECT_EQ(document.Magnification(), 1);
  EXPECT_EQ(document.Shown().Width(), 20);
  EXPECT_EQ(document.Origin().fullSize, (PictureSize{40, 20}));

  ASSERT_TRUE(document.Undo(place));
  EXPECT_EQ(place.horz, 1);
  EXPECT_EQ(document.WorkPicture(), nullptr);
  EXPECT_FALSE(document.HasShownPixels());
  EXPECT_FALSE(document.Undo(place));

  ASSERT_TRUE(document.Redo(place));
  EXPECT_EQ(document.ZoomPercent(), 50);
  EXPECT_EQ(place.horz, 11);
  ASSERT_TRUE(document.Redo(place));
  ASSERT_TRUE(document.Redo(place));
  EXPECT_EQ(place.horz, 31);
  EXPECT_EQ(place.vert, 32);
  EXPECT_TRUE(ShowsPicture(document, 10, 10, 7));
  EXPECT_FALSE(document.Redo(place));
}

TEST(PictureDocumentTest, ANewPictureAfterAnUndoDropsTheStepsToDoAgain) {
  PictureDocument document;
  Open(document, 4, 4, 1);
  Open(document, 4, 4, 2);
  Place place;
  ASSERT_TRUE(document.Undo(place));
  Open(document, 4, 4, 3);
  EXPECT_FALSE(document.History().CanRedo());
  ASSERT_TRUE(document.Undo(place));
  EXPECT_TRUE(ShowsPicture(document, 4, 4, 1));
}

TEST(PictureDocumentTest, TheHistoryKeepsAtMostItsStepsOfSmallPictures) {
  PictureDocument document;
  const int opened = static_cast<int>(PictureDocument::kHistorySteps) + 5;
  for (int seed = 0; seed < opened; ++seed) {
    Open(document, 2, 2, seed);
  }
  EXPECT_EQ(document.History().UndoSteps(), PictureDocument::kHistorySteps);
  Place place;
  while (document.Undo(place)) {
  }
  // The oldest kept step is the picture opened after the five dropped ones and the start.
  EXPECT_TRUE(ShowsPicture(document, 2, 2, 4));
}

TEST(PictureDocumentTest, TheHistoryKeepsAtMostItsBytesOfLargePictures) {
  PictureDocument document;
  // 4096 x 4096 x 3 bytes each: 21 fit in 1 GiB, the 22nd step does not.
  for (int seed = 0; seed < 23; ++seed) {
    document.NewWorkPicture(std::make_unique<TBitmap>(kCubeSide, kCubeSide, TPixelFormat::pf24bit),
                            Origin{}, {},
                            [seed](TBitmap& work) { work.SetPixel(0, 0, ColourAt(0, 0, seed)); });
  }
  EXPECT_EQ(document.History().UndoSteps(), 21u);
  EXPECT_LE(document.History().Bytes(), PictureDocument::kHistoryBytes);
  EXPECT_EQ(document.History().Bytes(), 21u * kCubeSide * kCubeSide * 3u);
}

TEST(PictureDocumentTest, ReleasingTheShownPictureKeepsItsSizeForTheHistory) {
  PictureDocument document;
  Open(document, 40, 20, 8);
  document.ZoomTo(50);
  document.ReleaseShown();
  EXPECT_FALSE(document.HasShownPixels());
  EXPECT_EQ(document.WorkPicture()->Width(), 40);
  document.NewWorkPicture(Picture(6, 6, 9), Origin{}, {}, [](TBitmap& /*work*/) {});
  Place place;
  ASSERT_TRUE(document.Undo(place));
  // Shown at 50 % again, not at the working image's own size.
  EXPECT_EQ(document.Shown().Width(), 20);
  EXPECT_EQ(document.ZoomPercent(), 50);
}

}  // namespace
