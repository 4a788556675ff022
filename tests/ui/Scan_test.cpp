#include "tests/ui/WindowsFixture.h"

#include "tests/support/ColourChannels.h"
#include "tests/support/IndependentColourMaths.h"
#include "tests/support/PaintedView.h"
#include "ui/Unit1.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace {

struct BoxErrorCase {
  std::vector<std::pair<TEdit * TForm1::*, std::string>> texts;
  std::string reported;
};

void PrintTo(const BoxErrorCase& c, std::ostream* out) {
  *out << c.reported;
}

class ScanBoxOrderTest : public WindowsTest, public testing::WithParamInterface<BoxErrorCase> {};

// Boxes are read start, end, blue, green, red: the first invalid one in that order is reported.
TEST_P(ScanBoxOrderTest, TheFirstInvalidBoxInReadingOrderIsReported) {
  Form1->Button1->Click();
  Form1->Gauge1->SetProgress(1000);
  for (const auto& [box, text] : GetParam().texts) {
    (Form1->*box)->SetText(text);
  }
  Form1->Button4->Click();
  ASSERT_EQ(errors_.size(), 1u);
  EXPECT_EQ(errors_[0], "'" + GetParam().reported + "' is not a valid integer value.");
  // Only the progress bar was reset.
  EXPECT_EQ(Form1->Gauge1->Progress(), 0);
  EXPECT_EQ(Form1->Image3->Picture().Bitmap()->Pixel(3840, 3840), ColourValue(0x0000FF));
}

INSTANTIATE_TEST_SUITE_P(
    Boxes, ScanBoxOrderTest,
    testing::Values(BoxErrorCase{{{&TForm1::Edit3, "r"},
                                  {&TForm1::Edit4, "g"},
                                  {&TForm1::Edit5, "b"},
                                  {&TForm1::Edit2, "e"},
                                  {&TForm1::Edit1, "s"}},
                                 "s"},
                    BoxErrorCase{{{&TForm1::Edit3, "r"},
                                  {&TForm1::Edit4, "g"},
                                  {&TForm1::Edit5, "b"},
                                  {&TForm1::Edit2, "e"}},
                                 "e"},
                    BoxErrorCase{
                        {{&TForm1::Edit3, "r"}, {&TForm1::Edit4, "g"}, {&TForm1::Edit5, "b"}}, "b"},
                    BoxErrorCase{{{&TForm1::Edit3, "r"}, {&TForm1::Edit4, "g"}}, "g"},
                    BoxErrorCase{{{&TForm1::Edit3, ""}}, ""}));

class ScanTest : public WindowsTest {
protected:
  static int WhitePixels(const TBitmap& picture) {
    int count = 0;
    for (int y = 0; y < picture.Height(); ++y) {
      for (int x = 0; x < picture.Width(); ++x) {
        count += picture.Pixel(x, y) == clWhite ? 1 : 0;
      }
    }
    return count;
  }
};

TEST_F(ScanTest, WithoutAPictureTheScanIsRefused) {
  ScanFor("1", "2", "3", "0", "100");
  ASSERT_EQ(errors_.size(), 1u);
  EXPECT_EQ(
      errors_[0],
      "There is no picture to scan yet: click \"Set BitMap\" first or open a picture (Ctrl+O).");
  EXPECT_EQ(Form1->WorkBitmap(), nullptr);
  EXPECT_TRUE(Form1->Image3->Picture().Bitmap()->Empty());
  EXPECT_EQ(Form1->Label1->Caption(), "Time");
}

TEST_F(ScanTest, WhitensTheShadesEverywhereAndReachesFullProgress) {
  Form1->Button1->Click();
  // Typed values are taken modulo 256: 511 is 255, -256 is 0.
  ScanFor("511", "-256", "256", "0", "0");
  ASSERT_TRUE(errors_.empty()) << errors_.front();
  const TBitmap& shown = *Form1->Image3->Picture().Bitmap();
  EXPECT_EQ(shown.Pixel(3840, 3840), clWhite);
  EXPECT_EQ(WhitePixels(shown), 2);  // (255, 0, 0) and the cube's own white corner
  EXPECT_EQ(Form1->Gauge1->PercentDone(), 100);
  EXPECT_NE(Form1->Label1->Caption(), "Time");
  // The result is the new working image.
  EXPECT_EQ(Form1->WorkBitmap()->Pixel(3840, 3840), clWhite);
}

// The bar counts the pixels of the picture the scan works on, whatever a zoom made its size;
// a generation afterwards counts the full cube again.
TEST_F(ScanTest, AScanOfAZoomedPictureEndsAtFullProgress) {
  Form1->Button1->Click();
  for (const auto& [zoom, side] :
       {std::pair{Form1->Button7, 2048}, std::pair{Form1->Button12, 409}}) {
    zoom->Click();
    ASSERT_EQ(Form1->Image3->Picture().Bitmap()->Width(), side);
    ScanFor("0", "0", "0", "0", "100");
    ASSERT_TRUE(errors_.empty()) << errors_.front();
    EXPECT_EQ(Form1->Gauge1->MaxValue(), side * side) << zoom->Caption();
    EXPECT_EQ(Form1->Gauge1->PercentDone(), 100) << zoom->Caption();
  }
  Form1->Button1->Click();
  EXPECT_EQ(Form1->Gauge1->MaxValue(), 4096 * 4096);
  EXPECT_EQ(Form1->Gauge1->PercentDone(), 100);
}

TEST_F(ScanTest, TheLastColumnsAreExaminedToo) {
  Form1->Button1->Click();
  ScanFor("15", "0", "255", "0", "0");
  EXPECT_EQ(Form1->Image3->Picture().Bitmap()->Pixel(4095, 0), clWhite);
}

TEST_F(ScanTest, ScansAccumulateAndARepeatChangesNothing) {
  Form1->Button1->Click();
  ScanFor("255", "0", "0", "0", "0");
  ScanFor("0", "0", "255", "0", "0");
  const TBitmap& shown = *Form1->Image3->Picture().Bitmap();
  EXPECT_EQ(shown.Pixel(3840, 3840), clWhite);
  EXPECT_EQ(shown.Pixel(255, 0), clWhite);
  EXPECT_EQ(WhitePixels(shown), 3);
  TBitmap before;
  before.Assign(shown);
  ScanFor("0", "0", "255", "0", "0");
  for (int y = 0; y < 4096; ++y) {
    ASSERT_TRUE(std::equal(before.ScanLine(y), before.ScanLine(y) + 4096 * 3,
                           Form1->Image3->Picture().Bitmap()->ScanLine(y)))
        << "row " << y;
  }
}

TEST_F(ScanTest, TheCrosshairIsNotPartOfWhatIsScanned) {
  Form1->Button1->Click();
  Move(Form1->Image3, 300, 10);
  // A pixel the crosshair changed, and the colour it shows there.
  const PaintedView shown(*Form1->Image3);
  int crossX = 0;
  while (shown.Pixel(crossX, 10) == Form1->WorkBitmap()->Pixel(crossX, 10)) {
    ++crossX;
  }
  const TColor crossColour = shown.Pixel(crossX, 10);
  ScanFor(std::to_string(crossColour.Red()), std::to_string(crossColour.Green()),
          std::to_string(crossColour.Blue()), "0", "0");
  const TBitmap& result = *Form1->WorkBitmap();
  EXPECT_NE(result.Pixel(crossX, 10), clWhite);
  // Where that colour really is in the cube, it is found.
  const independent::CubePosition natural = independent::CubePositionOf(RgbOf(crossColour));
  EXPECT_EQ(result.Pixel(natural.x, natural.y), clWhite);
}

TEST_F(ScanTest, StartAboveEndMarksNothingButShowsTheTime) {
  Form1->Button1->Click();
  ScanFor("0", "0", "0", "250", "260");
  ASSERT_TRUE(errors_.empty()) << errors_.front();
  EXPECT_EQ(WhitePixels(*Form1->Image3->Picture().Bitmap()), 1);
  EXPECT_NE(Form1->Label1->Caption(), "Time");
}

}  // namespace
