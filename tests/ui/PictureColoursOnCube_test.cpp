#include "tests/ui/WindowsFixture.h"

#include "engine/ColourFootprint.h"
#include "engine/CubeGenerator.h"
#include "engine/DistinctColours.h"
#include "tests/ui/TestPictures.h"
#include "ui/Unit1.h"

#include <cstdint>
#include <memory>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace {

class PictureColoursOnCubeTest : public ActiveWindowsTest {
protected:
  void SetUp() override {
    ActiveWindowsTest::SetUp();
    // What the palette window's status line is told; the other windows stay out of it.
    TMainWindowLinks links;
    links.colourInfoShown = [] { return false; };
    links.showColourConversion = [](const std::string& /*convertedFrom*/) {};
    links.showNewPictureInNavigator = [] { return false; };
    links.showPaletteStatus = [this](const std::string& text) { status_.push_back(text); };
    Form1->SetLinks(std::move(links));
  }

  // A key for the main window, pressed where no edit box takes it.
  static void PressCtrlShiftU() {
    PressKeyOn(Form1->Button4, Qt::Key_U, Qt::ControlModifier | Qt::ShiftModifier);
    ProcessEvents();
  }

  // The engine's reference: the cube with every colour no pixel of `picture` has turned white.
  static std::unique_ptr<TBitmap> ReferenceFootprint(const TBitmap& picture) {
    const std::unique_ptr<TBitmap> copy = CopyOf(picture);
    auto cube = std::make_unique<TBitmap>(kCubeSide, kCubeSide, TPixelFormat::pf24bit);
    PaintColourFootprintReference(*copy, *cube, [](std::int32_t) {});
    return cube;
  }

  static std::string CountText(const TBitmap& picture) {
    const std::unique_ptr<TBitmap> copy = CopyOf(picture);
    return PictureColourCountText(DistinctColoursReference(*copy).Count());
  }

  void OpenTestPicture() {
    Form1->OpenPicture(WriteTestPng(WorkDir() / "photo.png", 300, 200));
    ProcessEvents();
    ASSERT_TRUE(errors_.empty()) << errors_.front();
  }

  std::vector<std::string> status_;
};

TEST_F(PictureColoursOnCubeTest, OnTheCubeChangesNothing) {
  Form1->Button1->Click();
  const std::unique_ptr<TBitmap> cube = CopyOf(*Form1->WorkBitmap());
  const std::size_t steps = Form1->History().UndoSteps();
  PressCtrlShiftU();
  ASSERT_TRUE(errors_.empty()) << errors_.front();
  EXPECT_TRUE(SameBitmaps(*Form1->WorkBitmap(), *cube));
  EXPECT_EQ(status_, std::vector<std::string>{"The picture has 16,777,216 colours"});
  EXPECT_EQ(Form1->History().UndoSteps(), steps + 1);
  EXPECT_EQ(Form1->Gauge1->MaxValue(), kCubeSide * kCubeSide);
  EXPECT_EQ(Form1->Gauge1->PercentDone(), 100);
}

// The opened picture's colours stay where they live on the cube; the new picture is the cube's,
// and Ctrl+Z brings the opened picture back with its name.
TEST_F(PictureColoursOnCubeTest, LeavesAPicturesColoursOnTheCubeAndCanBeTakenBack) {
  OpenTestPicture();
  const std::unique_ptr<TBitmap> opened = CopyOf(*Form1->WorkBitmap());
  Form1->Label1->SetCaption("Time");
  PressCtrlShiftU();
  ASSERT_TRUE(errors_.empty()) << errors_.front();
  EXPECT_TRUE(SameBitmaps(*Form1->WorkBitmap(), *ReferenceFootprint(*opened)));
  EXPECT_TRUE(SameBitmaps(*Form1->Image3->Picture().Bitmap(), *Form1->WorkBitmap()));
  EXPECT_EQ(status_, std::vector<std::string>{CountText(*opened)});
  EXPECT_EQ(Form1->Origin().name, "");
  EXPECT_EQ(Form1->Origin().fullSize, (PictureSize{kCubeSide, kCubeSide}));
  EXPECT_EQ(Form1->Caption(), TForm1::kPlainCaption);
  EXPECT_NE(Form1->Label1->Caption(), "Time");

  PressKeyOn(Form1->Button4, Qt::Key_Z, Qt::ControlModifier);
  ProcessEvents();
  EXPECT_TRUE(SameBitmaps(*Form1->WorkBitmap(), *opened));
  EXPECT_EQ(Form1->Origin().name, "photo.png");
}

// A zoomed picture is taken as shown: its rendering's colours, not the working image's.
TEST_F(PictureColoursOnCubeTest, TakesTheColoursOfThePictureAsShown) {
  OpenTestPicture();
  Form1->Button7->Click();
  ProcessEvents();
  const std::unique_ptr<TBitmap> shown = CopyOf(*Form1->Image3->Picture().Bitmap());
  ASSERT_EQ(shown->Width(), 150);
  PressCtrlShiftU();
  ASSERT_TRUE(errors_.empty()) << errors_.front();
  EXPECT_TRUE(SameBitmaps(*Form1->WorkBitmap(), *ReferenceFootprint(*shown)));
  EXPECT_EQ(status_, std::vector<std::string>{CountText(*shown)});
}

// Before the palette window is wired in, the count goes nowhere and the cube is still made.
TEST_F(ActiveWindowsTest, PictureColoursOnCubeNeedsNoStatusLine) {
  Form1->Button1->Click();
  PressKeyOn(Form1->Button4, Qt::Key_U, Qt::ControlModifier | Qt::ShiftModifier);
  ProcessEvents();
  EXPECT_TRUE(errors_.empty()) << errors_.front();
  EXPECT_EQ(Form1->History().UndoSteps(), 2u);
}

struct CountCase {
  std::int64_t count;
  std::string text;
};

void PrintTo(const CountCase& c, std::ostream* out) {
  *out << c.count;
}

class PictureColourCountTextOf : public testing::TestWithParam<CountCase> {};

TEST_P(PictureColourCountTextOf, GroupsTheDigitsInThousands) {
  EXPECT_EQ(PictureColourCountText(GetParam().count), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Counts, PictureColourCountTextOf,
                         testing::Values(CountCase{1, "The picture has 1 colour"},
                                         CountCase{2, "The picture has 2 colours"},
                                         CountCase{999, "The picture has 999 colours"},
                                         CountCase{1000, "The picture has 1,000 colours"},
                                         CountCase{65536, "The picture has 65,536 colours"},
                                         CountCase{1234567, "The picture has 1,234,567 colours"},
                                         CountCase{16777216,
                                                   "The picture has 16,777,216 colours"}));

}  // namespace
