#include "tests/ui/WindowsFixture.h"

#include "tests/support/ColourChannels.h"
#include "tests/support/IndependentColourMaths.h"
#include "tests/support/PaintedView.h"
#include "toolkit/qt/Widgets.h"
#include "ui/Unit1.h"
#include "ui/Unit2.h"

#include <QApplication>
#include <QColor>

#include <string>
#include <vector>

namespace {

using independent::Rgb;

// The channel boxes as numbers: the main window's, then Form2's.
std::vector<std::string> ChannelBoxes() {
  return {Form1->Edit3->Text(), Form1->Edit4->Text(), Form1->Edit5->Text(),
          Form2->Edit1->Text(), Form2->Edit2->Text(), Form2->Edit3->Text()};
}

std::vector<std::string> TwiceAsText(const Rgb& c) {
  const std::vector<std::string> once = {std::to_string(c.red), std::to_string(c.green),
                                         std::to_string(c.blue)};
  return {once[0], once[1], once[2], once[0], once[1], once[2]};
}

class PickTest : public WindowsTest {
protected:
  // A left click on the main view at picture pixel (x, y).
  static void ClickView(int x, int y) {
    Press(Form1->Image3, TMouseButton::mbLeft, x, y);
    Release(Form1->Image3, TMouseButton::mbLeft, x, y);
  }
};

struct PickCase {
  int x, y;
  Rgb expected;  // the cube's own colour there
};

// With the pointer moved to the press position first, the crosshair passes through it. Where
// one dashed line covers that pixel it shows inverted; the pick must still read the cube.
TEST_F(PickTest, PicksTheCubesOwnColourUnderTheCrosshair) {
  Form1->Button1->Click();
  const PaintedView shown(*Form1->Image3);
  const std::vector<PickCase> picks = {
      {1000, 1000, {51, 232, 232}},
      {0, 0, {0, 0, 0}},
      {6, 1, {0, 1, 6}},
      {1, 6, {0, 6, 1}},
      {7, 7, {0, 7, 7}},
      {14, 3, {0, 3, 14}},
      {300, 198, {1, 198, 44}},
      {256, 0, {1, 0, 0}},
      {0, 256, {16, 0, 0}},
      {3840, 3840, {255, 0, 0}},
      {4095, 4095, {255, 255, 255}},
  };
  int shownInverted = 0;
  for (const PickCase& pick : picks) {
    SCOPED_TRACE(testing::Message() << "pick at " << pick.x << "," << pick.y);
    Move(Form1->Image3, pick.x, pick.y);
    const TColor underPointer = shown.Pixel(pick.x, pick.y);
    if (RgbOf(underPointer) != pick.expected) {
      ++shownInverted;
    }

    ClickView(pick.x, pick.y);

    EXPECT_EQ(RgbOf(Form1->PickColor()), pick.expected);
    EXPECT_EQ(Form1->PickColor().Raw() >> 24, 0u);
    EXPECT_EQ(ChannelBoxes(), TwiceAsText(pick.expected));
    EXPECT_EQ(Form2->Label1->Caption(), "X = " + std::to_string(pick.x));
    EXPECT_EQ(Form2->Label2->Caption(), "Y = " + std::to_string(pick.y));
    EXPECT_TRUE(Form2->Visible());
    EXPECT_EQ(shown.Pixel(pick.x, pick.y), underPointer) << "the crosshair was not put back";
  }
  // Otherwise the table would not show that the crosshair is left out of the pick.
  EXPECT_GE(shownInverted, 3);
  EXPECT_TRUE(errors_.empty());
}

TEST_F(PickTest, BeforeAnyPictureThePickReadsTheInvalidColour) {
  Move(Form1->Image3, 100, 200);
  ClickView(100, 200);
  EXPECT_EQ(Form1->PickColor(), clInvalidColour);
  EXPECT_EQ(ChannelBoxes(), std::vector<std::string>(6, "255"));
  EXPECT_EQ(Form2->Label1->Caption(), "X = 100");
  EXPECT_EQ(Form2->Label2->Caption(), "Y = 200");
  EXPECT_TRUE(Form2->Visible());
  EXPECT_TRUE(errors_.empty());
}

// The colour-info window comes up, and the keyboard stays with the view in the main window.
TEST_F(PickTest, APickShowsTheColourInfoWindowAndKeepsTheKeyboardOnTheView) {
  Form2->Timer1->Tick();
  ClickView(10, 10);
  ProcessEvents();
  EXPECT_TRUE(Form2->Visible());
  EXPECT_EQ(QApplication::activeWindow(), WindowOf(*Form1));
  EXPECT_TRUE(Form1->Image3->Focused());
  EXPECT_EQ(Form2->AlphaBlendValue(), 255) << "FormShow did not run on the way from hidden";

  // Already visible: FormShow does not run again.
  Form2->Timer1->Tick();
  ClickView(20, 20);
  EXPECT_EQ(Form2->AlphaBlendValue(), 120);
  EXPECT_EQ(Form2->Label1->Caption(), "X = 20");
}

TEST_F(PickTest, ARightPressDoesNotPick) {
  Form1->Button1->Click();
  Press(Form1->Image3, TMouseButton::mbRight, 1000, 1000);
  Release(Form1->Image3, TMouseButton::mbRight, 1000, 1000);
  EXPECT_EQ(Form1->PickColor(), clBlack);
  EXPECT_EQ(ChannelBoxes(), std::vector<std::string>(6, "0"));
  EXPECT_FALSE(Form2->Visible());
}

// A pick first, so that the labels and the hidden window have something to keep.
class ColourChoiceTest : public PickTest {
protected:
  void SetUp() override {
    PickTest::SetUp();
    ClickView(5, 6);
    Form2->Close();
  }
};

TEST_F(ColourChoiceTest, OkMakesTheChosenColourThePickedOne) {
  AnswerColourDialog(QColor(10, 200, 30), true);
  Form1->Button2->Click();
  EXPECT_EQ(Form1->PickColor(), TColor::FromChannels(10, 200, 30));
  EXPECT_EQ(ChannelBoxes(), TwiceAsText({10, 200, 30}));
  EXPECT_EQ(Form1->ColorDialog1->Color(), TColor::FromChannels(10, 200, 30));
  EXPECT_EQ(Form2->Label1->Caption(), "X = 5");
  EXPECT_EQ(Form2->Label2->Caption(), "Y = 6");
  EXPECT_FALSE(Form2->Visible());
  EXPECT_TRUE(errors_.empty());
}

TEST_F(ColourChoiceTest, CancelChangesNothing) {
  AnswerColourDialog(QColor(10, 200, 30), false);
  Form1->Button2->Click();
  EXPECT_EQ(Form1->PickColor(), clInvalidColour);
  EXPECT_EQ(ChannelBoxes(), std::vector<std::string>(6, "255"));
  EXPECT_EQ(Form1->ColorDialog1->Color(), clBlack);
  EXPECT_EQ(Form2->Label1->Caption(), "X = 5");
  EXPECT_FALSE(Form2->Visible());
  EXPECT_TRUE(errors_.empty());
}

}  // namespace
