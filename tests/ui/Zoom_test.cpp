#include "tests/ui/WindowsFixture.h"

#include "tests/support/BmpReader.h"
#include "tests/support/ColourChannels.h"
#include "tests/support/IndependentColourMaths.h"
#include "tests/support/PaintedView.h"
#include "tests/ui/TestPictures.h"
#include "toolkit/qt/Widgets.h"
#include "ui/Unit1.h"
#include "ui/Unit2.h"
#include "ui/ViewGeometry.h"

#include <QCursor>
#include <QImage>
#include <QTest>
#include <QWidget>

#include <cstdio>
#include <string>
#include <vector>

// Zooming in past 100 %, the mouse wheel on the main view and the colour under the mouse.

namespace {

using independent::CubeColourAt;
using independent::Rgb;

QWidget* View() {
  return WidgetOf(*Form1->Image3);
}

int Magnification() {
  return Form1->Image3->Magnification();
}

int Horz() {
  return Form1->HorzScrollBar().Position();
}

int Vert() {
  return Form1->VertScrollBar().Position();
}

void CtrlKey(Qt::Key key) {
  QTest::keyClick(View(), key, Qt::ControlModifier);
}

// The colour-info window's line for cube pixel (x, y) under the mouse.
std::string UnderCursorText(int x, int y) {
  const Rgb colour = CubeColourAt(x, y);
  char hex[8];
  std::snprintf(hex, sizeof hex, "#%02X%02X%02X", colour.red, colour.green, colour.blue);
  return "Under the cursor: " + std::string(hex) + " at " + std::to_string(x) + ", " +
         std::to_string(y);
}

class ZoomInTest : public ActiveWindowsTest {
protected:
  void SetUp() override {
    ActiveWindowsTest::SetUp();
    Form1->Button1->Click();
    // A pick gives the view the keyboard and shows the colour-info window.
    Press(Form1->Image3, TMouseButton::mbLeft, 10, 10);
    Release(Form1->Image3, TMouseButton::mbLeft, 10, 10);
  }

  // The picture as the view paints it, crosshair included.
  static PaintedView Shown() { return PaintedView(*Form1->Image3); }

  // Puts the real pointer over view pixel (x, y) and lets the move it makes arrive. The
  // offscreen screen is 800 x 600: the pointer finds no window beyond it.
  static void PointAt(int x, int y) {
    // A pointer already there would not move, and tell nothing.
    QCursor::setPos(0, 0);
    QCursor::setPos(View()->mapToGlobal(QPoint(x, y)));
    ProcessEvents();
  }
};

TEST_F(ZoomInTest, CtrlPlusGoesPastHundredToThirtyTwoTimesAndCtrlMinusBackToTheFive) {
  const struct {
    Qt::Key key;
    int magnification;
    int pictureSide;  // the shown picture's own side
  } steps[] = {{Qt::Key_Equal, 2, 4096},  {Qt::Key_Plus, 4, 4096},   {Qt::Key_Equal, 8, 4096},
               {Qt::Key_Equal, 16, 4096}, {Qt::Key_Equal, 32, 4096}, {Qt::Key_Equal, 32, 4096},
               {Qt::Key_Minus, 16, 4096}, {Qt::Key_Minus, 8, 4096},  {Qt::Key_Minus, 4, 4096},
               {Qt::Key_Minus, 2, 4096},  {Qt::Key_Minus, 1, 4096},  {Qt::Key_Minus, 1, 3072},
               {Qt::Key_Equal, 1, 4096},  {Qt::Key_Equal, 2, 4096},  {Qt::Key_0, 1, 4096}};
  for (const auto& [key, magnification, side] : steps) {
    CtrlKey(key);
    ASSERT_EQ(Magnification(), magnification) << "after key " << key;
    ASSERT_EQ(Shown().Width(), side);
    // A view of the picture, never a larger picture.
    EXPECT_EQ(Form1->Image3->Width(), side * magnification);
    EXPECT_EQ(Form1->Image3->Height(), side * magnification);
    EXPECT_EQ(Form1->WorkBitmap()->Width(), 4096);
  }
  EXPECT_TRUE(errors_.empty());
}

TEST_F(ZoomInTest, TheButtonsAndAResizeLeaveTheMagnification) {
  Form1->MagnifyTo(8);
  Form1->Button6->Click();
  EXPECT_EQ(Magnification(), 1);
  EXPECT_EQ(Form1->Image3->Width(), 3072);
  Form1->MagnifyTo(8);
  // From 75 % a magnification starts at the picture of 100 %.
  EXPECT_EQ(Shown().Width(), 4096);
  Form1->Button13->Click();
  EXPECT_EQ(Magnification(), 1);
  EXPECT_EQ(Form1->Image3->Width(), 4096);
  Form1->MagnifyTo(4);
  Form1->SetWidth(Form1->Width() + 1);
  EXPECT_EQ(Magnification(), 1);
  EXPECT_EQ(Form1->Image3->Width(), 4096);
}

class NoPictureZoomTest : public ActiveWindowsTest {};

TEST_F(NoPictureZoomTest, CtrlPlusStaysAtHundredBeforeTheFirstWorkingImage) {
  Form1->Image3->SetFocus();
  CtrlKey(Qt::Key_Equal);
  EXPECT_EQ(Magnification(), 1);
  EXPECT_EQ(Form1->Image3->Width(), 4096);
  Wheel(Form1->Image3, 100, 100, {0, 120}, Qt::ControlModifier);
  EXPECT_EQ(Magnification(), 1);
  EXPECT_TRUE(errors_.empty());
}

TEST_F(NoPictureZoomTest, APictureTooWideForAMagnificationStopsBelowIt) {
  // 600000 pixels at 3200 % would pass the widest a view can be; at 1600 % they do not.
  Form1->OpenPicture(WriteTestPng(WorkDir() / "wide.png", 600000, 1));
  ASSERT_TRUE(errors_.empty()) << errors_.front();
  Press(Form1->Image3, TMouseButton::mbLeft, 0, 0);
  Release(Form1->Image3, TMouseButton::mbLeft, 0, 0);
  for (int expected : {2, 4, 8, 16, 16}) {
    CtrlKey(Qt::Key_Equal);
    ASSERT_EQ(Magnification(), expected);
  }
  EXPECT_EQ(Form1->Image3->Width(), 600000 * 16);
  EXPECT_TRUE(errors_.empty());
}

class MagnifiedViewPaintTest : public ZoomInTest, public testing::WithParamInterface<int> {};

TEST_P(MagnifiedViewPaintTest, EachPicturePixelIsAWholeBlockWithTheGridFromEightTimes) {
  const int m = GetParam();
  Form1->MagnifyTo(m);
  // Picture pixels 1000..1011 x 2000..2007, from a scrolled view.
  Form1->HorzScrollBar().SetPosition(PictureToContentX(990, m));
  Form1->VertScrollBar().SetPosition(PictureToContentY(1995, m));
  const QRect area(1000 * m, 2000 * m, 12 * m, 8 * m);
  const QImage painted = View()->grab(area).toImage();
  ASSERT_EQ(painted.size(), area.size());
  const bool grid = m >= 8;
  const Rgb gridColour{128, 128, 128};
  for (int y = 0; y < area.height(); ++y) {
    for (int x = 0; x < area.width(); ++x) {
      const QRgb pixel = painted.pixel(x, y);
      const Rgb seen{qRed(pixel), qGreen(pixel), qBlue(pixel)};
      const bool onGrid = grid && (x % m == m - 1 || y % m == m - 1);
      const Rgb expected = onGrid ? gridColour : CubeColourAt(1000 + x / m, 2000 + y / m);
      ASSERT_EQ(seen, expected) << "view pixel " << x << "," << y << " at x" << m;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Magnifications, MagnifiedViewPaintTest,
                         testing::ValuesIn(kMagnifications));

class MagnifiedMouseTest : public ZoomInTest, public testing::WithParamInterface<int> {};

TEST_P(MagnifiedMouseTest, PicksMovesAndPansInPicturePixels) {
  const int m = GetParam();
  Form1->MagnifyTo(m);
  Form1->HorzScrollBar().SetPosition(PictureToContentX(500, m));
  Form1->VertScrollBar().SetPosition(PictureToContentY(700, m));
  // The last view pixel of picture pixel (510, 720)'s block.
  const int x = 510 * m + m - 1;
  const int y = 720 * m + m - 1;
  Move(Form1->Image3, x, y);
  Press(Form1->Image3, TMouseButton::mbLeft, x, y);
  Release(Form1->Image3, TMouseButton::mbLeft, x, y);
  EXPECT_EQ(Form2->Label1->Caption(), "X = 510");
  EXPECT_EQ(Form2->Label2->Caption(), "Y = 720");
  EXPECT_EQ(RgbOf(Form1->PickColor()), CubeColourAt(510, 720));
  // The crosshair is in the picture's own row and column, one picture pixel wide.
  int inverted = 0;
  for (int column = 0; column < 4096; ++column) {
    inverted += RgbOf(Shown().Pixel(column, 720)) != CubeColourAt(column, 720) ? 1 : 0;
    if (column != 510) {
      ASSERT_EQ(RgbOf(Shown().Pixel(column, 721)), CubeColourAt(column, 721)) << column;
    }
  }
  EXPECT_GT(inverted, 0);
  // A right drag of 21 picture pixels scrolls 10 picture pixels.
  const int horz = Horz();
  Press(Form1->Image3, TMouseButton::mbRight, x, y);
  Move(Form1->Image3, x + 21 * m, y, ssRight);
  Release(Form1->Image3, TMouseButton::mbRight, x + 21 * m, y);
  EXPECT_EQ(Horz(), horz + 10 * m);
}

TEST_P(MagnifiedMouseTest, ArrowKeysStepAPicturePixelAndBringItsWholeBlockIntoView) {
  const int m = GetParam();
  Form1->MagnifyTo(m);
  Move(Form1->Image3, 0, 0);
  // Far enough right that the block leaves the client area.
  const int steps = Form1->ClientWidth() / m;
  for (int i = 0; i < steps; ++i) {
    QTest::keyClick(View(), Qt::Key_Right);
  }
  QTest::keyClick(View(), Qt::Key_Down, Qt::ShiftModifier);
  QTest::keyClick(View(), Qt::Key_Return);
  EXPECT_EQ(Form2->Label1->Caption(), "X = " + std::to_string(steps));
  EXPECT_EQ(Form2->Label2->Caption(), "Y = 10");
  const int blockLeft = PictureToContentX(steps, m);
  EXPECT_GE(blockLeft, Horz());
  EXPECT_LE(blockLeft + m, Horz() + Form1->ClientWidth());
}

INSTANTIATE_TEST_SUITE_P(Magnifications, MagnifiedMouseTest, testing::Values(1, 2, 8, 32));

TEST_F(ZoomInTest, ScanAndSaveTakeThePictureOfHundredPercent) {
  ScanFor(0, 0, 0, 0, 10);
  TBitmap atHundred;
  atHundred.Assign(*Form1->WorkBitmap());
  Form1->Button5->Click();
  const std::vector<std::uint8_t> savedAtHundred = ReadFileBytes("pal.bmp");
  Form1->Undo();

  Form1->MagnifyTo(8);
  Form1->Button5->Click();
  const std::vector<std::uint8_t> savedMagnified = ReadFileBytes("pal.bmp");
  ASSERT_EQ(savedMagnified.size(), 54 + 4096u * 4096u * 3u);
  Form1->Button13->Click();
  Form1->Button5->Click();
  EXPECT_EQ(savedMagnified, ReadFileBytes("pal.bmp"));

  Form1->MagnifyTo(8);
  ScanFor(0, 0, 0, 0, 10);
  EXPECT_TRUE(SameBitmaps(*Form1->WorkBitmap(), atHundred));
  // A new working image shows at full size.
  EXPECT_EQ(Magnification(), 1);
  EXPECT_NE(savedAtHundred, savedMagnified);
  EXPECT_TRUE(errors_.empty());
}

TEST_F(ZoomInTest, UndoBringsBackTheMagnificationAndTheScroll) {
  Form1->MagnifyTo(16);
  Form1->HorzScrollBar().SetPosition(20000);
  Form1->VertScrollBar().SetPosition(30000);
  ScanFor(0, 0, 0, 0, 10);
  ASSERT_EQ(Magnification(), 1);
  Form1->Undo();
  EXPECT_EQ(Magnification(), 16);
  EXPECT_EQ(Form1->Image3->Width(), 4096 * 16);
  EXPECT_EQ(Horz(), 20000);
  EXPECT_EQ(Vert(), 30000);
  Form1->Redo();
  EXPECT_EQ(Magnification(), 1);
}

TEST_F(ZoomInTest, TheNavigatorsJumpGoesToThePicturePixel) {
  Form1->MagnifyTo(8);
  Form1->GoToPoint(1000, 2000);
  EXPECT_EQ(Horz(), 136 + 8000);
  EXPECT_EQ(Vert(), 16000);
}

struct WheelCase {
  const char* name;
  QPoint angle;
  QPoint pixels;
  Qt::KeyboardModifiers keys;
  int magnification;
  int dx, dy;  // the scroll, content pixels
};

class ViewWheelTest : public ZoomInTest, public testing::WithParamInterface<WheelCase> {};

TEST_P(ViewWheelTest, ScrollsByItsPixels) {
  const WheelCase& c = GetParam();
  Form1->MagnifyTo(c.magnification);
  Form1->HorzScrollBar().SetPosition(1000);
  Form1->VertScrollBar().SetPosition(1000);
  Wheel(Form1->Image3, 1000, 1000, c.angle, c.keys, c.pixels);
  EXPECT_EQ(Horz(), 1000 + c.dx);
  EXPECT_EQ(Vert(), 1000 + c.dy);
  EXPECT_EQ(Magnification(), c.magnification);
}

INSTANTIATE_TEST_SUITE_P(
    Turns, ViewWheelTest,
    testing::Values(WheelCase{"NotchDown", {0, -120}, {}, {}, 1, 0, 120},
                    WheelCase{"NotchUp", {0, 120}, {}, {}, 1, 0, -120},
                    WheelCase{"TwoNotches", {0, -240}, {}, {}, 1, 0, 240},
                    WheelCase{
                        "ShiftNotchDownGoesRight", {0, -120}, {}, Qt::ShiftModifier, 1, 120, 0},
                    WheelCase{"ShiftNotchUpGoesLeft", {0, 120}, {}, Qt::ShiftModifier, 1, -120, 0},
                    WheelCase{"TiltRight", {-120, 0}, {}, {}, 1, 120, 0},
                    WheelCase{"TiltLeft", {120, 0}, {}, {}, 1, -120, 0},
                    WheelCase{"FineWheel", {0, -15}, {}, {}, 1, 0, 15},
                    WheelCase{"TouchpadPixels", {0, -24}, {3, -7}, {}, 1, -3, 7},
                    WheelCase{"MagnifiedNotchIsStillPixels", {0, -120}, {}, {}, 8, 0, 120},
                    WheelCase{"MagnifiedShiftNotch", {0, -120}, {}, Qt::ShiftModifier, 32, 120, 0}),
    CaseName<WheelCase>);

TEST_F(ZoomInTest, CtrlWheelZoomsAroundThePointerUpToThirtyTwoTimesAndBack) {
  Form1->HorzScrollBar().SetPosition(700);
  Form1->VertScrollBar().SetPosition(900);
  // The pointer 300 x 200 pixels into the client area, over picture pixel (864, 1100).
  const int clientX = 300;
  const int clientY = 200;
  const int pixelX = ContentToPictureX(700 + clientX);
  const int pixelY = ContentToPictureY(900 + clientY);
  const auto turn = [&](int angle) {
    Wheel(Form1->Image3, Horz() + clientX - kViewLeft, Vert() + clientY, {0, angle},
          Qt::ControlModifier);
  };
  for (int expected : {2, 4, 8, 16, 32, 32}) {
    turn(120);
    ASSERT_EQ(Magnification(), expected);
    EXPECT_EQ(ContentToPictureX(Horz() + clientX, expected), pixelX) << "x" << expected;
    EXPECT_EQ(ContentToPictureY(Vert() + clientY, expected), pixelY) << "x" << expected;
  }
  for (int expected : {16, 8, 4, 2, 1}) {
    turn(-120);
    ASSERT_EQ(Magnification(), expected);
    EXPECT_EQ(ContentToPictureX(Horz() + clientX, expected), pixelX) << "x" << expected;
    EXPECT_EQ(ContentToPictureY(Vert() + clientY, expected), pixelY) << "x" << expected;
  }
  // On below 100 %: the buttons' levels, the pointer near the same place of the picture.
  turn(-120);
  EXPECT_EQ(Form1->Image3->Width(), 3072);
  const int expectedX = pixelX * 3 / 4;  // in whole pixels
  EXPECT_NEAR(ContentToPictureX(Horz() + clientX), expectedX, 1);
  EXPECT_TRUE(errors_.empty());
}

TEST_F(ZoomInTest, CtrlWheelStepsOnceAWholeNotchHasTurned) {
  const struct {
    int angle;
    int magnification;
  } turns[] = {// Two halves make a notch.
               {60, 1},
               {60, 2},
               // A turn back drops what was left of the other way.
               {40, 2},
               {-30, 2},
               {-60, 2},
               {-30, 1}};
  for (const auto& [angle, magnification] : turns) {
    Wheel(Form1->Image3, 500, 500, {0, angle}, Qt::ControlModifier);
    ASSERT_EQ(Magnification(), magnification) << "after " << angle;
  }
}

TEST_F(ZoomInTest, TheColourUnderTheMouseFollowsTheScroll) {
  ASSERT_TRUE(Form2->Visible());
  Form1->HorzScrollBar().SetPosition(1000);
  Form1->VertScrollBar().SetPosition(1000);
  PointAt(1200, 1300);
  ASSERT_EQ(Form2->Label9->Caption(), UnderCursorText(1200, 1300));
  // The scroll bar: the pointer stays, the picture moves under it.
  Form1->HorzScrollBar().SetPosition(1100);
  EXPECT_EQ(Form2->Label9->Caption(), UnderCursorText(1300, 1300));
  // A wheel notch under the pointer.
  Wheel(Form1->Image3, 1300, 1300, {0, -120});
  EXPECT_EQ(Form2->Label9->Caption(), UnderCursorText(1300, 1420));
}

TEST_F(ZoomInTest, TheColourUnderTheMouseFollowsAZoomThatLeavesTheScrollAlone) {
  PointAt(200, 200);
  ASSERT_EQ(Form2->Label9->Caption(), UnderCursorText(200, 200));
  // A zoom around the view's corner, in the corner of the content: nothing scrolls, but the
  // pointer is now over picture pixel (100, 100).
  Wheel(Form1->Image3, 0, 0, {0, 120}, Qt::ControlModifier);
  ASSERT_EQ(Magnification(), 2);
  ASSERT_EQ(Horz(), 0);
  ASSERT_EQ(Vert(), 0);
  EXPECT_EQ(Form2->Label9->Caption(), UnderCursorText(100, 100));
}

}  // namespace
