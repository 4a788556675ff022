#include "tests/ui/WindowsFixture.h"

#include "tests/support/ColourChannels.h"
#include "tests/support/IndependentColourMaths.h"
#include "tests/ui/TestPictures.h"
#include "toolkit/picturefile/PictureFile.h"
#include "toolkit/qt/Widgets.h"
#include "ui/Unit1.h"
#include "ui/Unit2.h"

#include <QInputDialog>
#include <QTest>

#include <cstdint>
#include <cstdio>
#include <memory>
#include <ostream>
#include <set>
#include <string>
#include <vector>

// Every tool of the main window on an opened picture of 1000 x 3000, not the cube.

namespace {

constexpr int kWidth = 1000;
constexpr int kHeight = 3000;

class PictureViewTest : public WindowsTest {
protected:
  void SetUp() override {
    WindowsTest::SetUp();
    picture_ = TestPicture(kWidth, kHeight);
    Form1->OpenPicture(WriteTestPng("tall.png", kWidth, kHeight));
    ASSERT_TRUE(errors_.empty()) << errors_.front();
  }

  static const TBitmap& Shown() { return *Form1->Image3->Picture().Bitmap(); }

  // The picture's pixels point-sampled into width x height, as a zoom shows them.
  std::unique_ptr<TBitmap> Sampled(int width, int height) const {
    auto sampled = std::make_unique<TBitmap>(width, height, TPixelFormat::pf24bit);
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) {
        sampled->SetPixel(x, y, picture_->Pixel(x * kWidth / width, y * kHeight / height));
      }
    }
    return sampled;
  }

  std::unique_ptr<TBitmap> picture_;
};

struct ZoomCase {
  const char* name;
  TButton* TForm1::*button;
  int width, height;
};

void PrintTo(const ZoomCase& c, std::ostream* out) {
  *out << c.name;
}

class PictureZoomTest : public PictureViewTest, public testing::WithParamInterface<ZoomCase> {};

TEST_P(PictureZoomTest, EachLevelIsThatPercentageOfThePicturesOwnSides) {
  const ZoomCase& c = GetParam();
  (Form1->*c.button)->Click();
  EXPECT_EQ(Shown().Width(), c.width);
  EXPECT_EQ(Shown().Height(), c.height);
  EXPECT_EQ(Form1->Image3->Width(), c.width);
  EXPECT_TRUE(SameBitmaps(Shown(), *Sampled(c.width, c.height)));
  EXPECT_TRUE(errors_.empty());
}

INSTANTIATE_TEST_SUITE_P(Levels, PictureZoomTest,
                         testing::Values(ZoomCase{"Full", &TForm1::Button13, 1000, 3000},
                                         ZoomCase{"ThreeQuarters", &TForm1::Button6, 750, 2250},
                                         ZoomCase{"Half", &TForm1::Button7, 500, 1500},
                                         ZoomCase{"Quarter", &TForm1::Button8, 250, 750},
                                         ZoomCase{"Tenth", &TForm1::Button12, 100, 300}),
                         CaseName<ZoomCase>);

TEST_F(PictureViewTest, APictureSmallerThanALevelKeepsOnePixelThatAPickTakes) {
  Form1->OpenPicture(WriteTestPng("dot.png", 1, 1));
  const TColor dot = TestPicture(1, 1)->Pixel(0, 0);
  for (TButton* TForm1::*level : {&TForm1::Button6, &TForm1::Button7, &TForm1::Button12}) {
    (Form1->*level)->Click();
    ASSERT_EQ(Shown().Width(), 1);
    ASSERT_EQ(Shown().Height(), 1);
    EXPECT_EQ(Shown().Pixel(0, 0), dot);
    Press(Form1->Image3, TMouseButton::mbLeft, 0, 0);
    Release(Form1->Image3, TMouseButton::mbLeft, 0, 0);
    EXPECT_EQ(Form1->Edit3->Text(), std::to_string(dot.Red()));
    EXPECT_EQ(Form1->Edit4->Text(), std::to_string(dot.Green()));
    EXPECT_EQ(Form1->Edit5->Text(), std::to_string(dot.Blue()));
  }
  EXPECT_TRUE(errors_.empty());
}

TEST_F(PictureViewTest, AScanOfAZoomedPictureZoomsAsThePictureItCameFrom) {
  Form1->Button7->Click();
  ScanFor(0, 0, 0, 0, 0);
  ASSERT_EQ(Form1->WorkBitmap()->Width(), 500);
  Form1->Button12->Click();
  EXPECT_EQ(Shown().Width(), 100);
  EXPECT_EQ(Shown().Height(), 300);
  Form1->Button13->Click();
  EXPECT_EQ(Shown().Width(), 1000);
  EXPECT_EQ(Shown().Height(), 3000);
}

TEST_F(PictureViewTest, APickReadsThePicturesOwnPixel) {
  // The crosshair passes through the pixel; the pick reads what is under it.
  Move(Form1->Image3, 700, 2500);
  Press(Form1->Image3, TMouseButton::mbLeft, 700, 2500);
  Release(Form1->Image3, TMouseButton::mbLeft, 700, 2500);
  const TColor expected = PictureColour(700, 2500);
  EXPECT_EQ(Form1->Edit3->Text(), std::to_string(expected.Red()));
  EXPECT_EQ(Form1->Edit4->Text(), std::to_string(expected.Green()));
  EXPECT_EQ(Form1->Edit5->Text(), std::to_string(expected.Blue()));
  char hex[8];
  std::snprintf(hex, sizeof hex, "#%02X%02X%02X", expected.Red(), expected.Green(),
                expected.Blue());
  EXPECT_EQ(Form2->Edit8->Text(), hex);
  EXPECT_EQ(Form2->Label1->Caption(), "X = 700");
  EXPECT_EQ(Form2->Label2->Caption(), "Y = 2500");
}

// The picture with every pixel white that is a shade of target from start to end percent, by
// the colour rules worked out independently of the program.
std::unique_ptr<TBitmap> Scanned(const TBitmap& picture, independent::Rgb target, int start,
                                 int end) {
  const std::set<std::uint32_t> shades = independent::Shades(target, start, end);
  auto scanned = CopyOf(picture);
  for (int y = 0; y < scanned->Height(); ++y) {
    for (int x = 0; x < scanned->Width(); ++x) {
      if (shades.count(independent::Packed(RgbOf(scanned->Pixel(x, y)))) != 0) {
        scanned->SetPixel(x, y, clWhite);
      }
    }
  }
  return scanned;
}

TEST_F(PictureViewTest, AScanFollowsTheRulesOfTheCubesScan) {
  struct Band {
    independent::Rgb target;
    int start, end;
  };
  for (const Band band : {Band{{150, 100, 50}, 10, 90}, Band{{3, 5, 8}, 0, 255}}) {
    const std::unique_ptr<TBitmap> expected =
        Scanned(*Form1->WorkBitmap(), band.target, band.start, band.end);
    ScanFor(band.target.red, band.target.green, band.target.blue, band.start, band.end);
    ASSERT_TRUE(errors_.empty()) << errors_.front();
    EXPECT_TRUE(SameBitmaps(*Form1->WorkBitmap(), *expected));
    EXPECT_TRUE(SameBitmaps(Shown(), *expected));
    EXPECT_EQ(Form1->Gauge1->MaxValue(), kWidth * kHeight);
    EXPECT_EQ(Form1->Gauge1->PercentDone(), 100);
    // A scan keeps the picture's name in the caption.
    EXPECT_EQ(Form1->Caption(), "tall.png - ShadeCube");
  }
}

TEST_F(PictureViewTest, SaveWritesTheShownPictureToPalBmp) {
  Move(Form1->Image3, 10, 10);
  Form1->Button5->Click();
  ASSERT_TRUE(errors_.empty()) << errors_.front();
  EXPECT_EQ(std::filesystem::file_size("pal.bmp"), 54u + 3000u * 3000u);
  EXPECT_TRUE(SameBitmaps(*ReadPictureFile("pal.bmp"), *picture_));
}

TEST_F(PictureViewTest, GoingToAColourFindsItsFirstPixelOnThePicture) {
  // (5, 7) has the pattern's colour there first in row order: it repeats every 256 pixels.
  AnswerNextDialog([](QDialog& dialog) {
    auto& input = dynamic_cast<QInputDialog&>(dialog);
    input.setTextValue("rgb(15, 35, 12)");
    input.accept();
  });
  Form1->GoToColour();
  ASSERT_TRUE(errors_.empty()) << errors_.front();
  EXPECT_EQ(Form2->Label1->Caption(), "X = 5");
  EXPECT_EQ(Form2->Label2->Caption(), "Y = 7");
  EXPECT_EQ(Form1->Edit3->Text(), "15");
}

TEST_F(PictureViewTest, TheKeyboardCrosshairStopsAtThePicturesLastColumn) {
  Move(Form1->Image3, 995, 0);
  Press(Form1->Image3, TMouseButton::mbLeft, 995, 0);
  Release(Form1->Image3, TMouseButton::mbLeft, 995, 0);
  for (int i = 0; i < 3; ++i) {
    QTest::keyClick(WidgetOf(*Form1->Image3), Qt::Key_Right, Qt::ShiftModifier);
  }
  QTest::keyClick(WidgetOf(*Form1->Image3), Qt::Key_Return);
  EXPECT_EQ(Form2->Label1->Caption(), "X = 999");
}

TEST_F(PictureViewTest, SetBitMapReplacesThePictureByTheCube) {
  Form1->Button1->Click();
  ASSERT_EQ(Form1->WorkBitmap()->Width(), 4096);
  EXPECT_EQ(Shown().Pixel(255, 0), clBlue);
  // The caption no longer names a picture, and the levels are the cube's again.
  EXPECT_EQ(Form1->Caption(), "Form1");
  Form1->Button12->Click();
  EXPECT_EQ(Shown().Width(), 409);
  EXPECT_EQ(Shown().Height(), 409);
}

TEST_F(PictureViewTest, TheCaptionStaysWhatTheNavigatorsJumpMadeIt) {
  Form1->GoToPoint(100, 200);
  ASSERT_EQ(Form1->Caption(), "100 + 200");
  ScanFor(0, 0, 0, 0, 0);
  Form1->Button1->Click();
  EXPECT_EQ(Form1->Caption(), "100 + 200");
}

}  // namespace
