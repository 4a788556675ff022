#include "tests/ui/WindowsFixture.h"

#include "tests/support/IndependentColourMaths.h"
#include "toolkit/qt/Widgets.h"
#include "ui/Unit1.h"
#include "ui/Unit2.h"
#include "ui/Unit3.h"

#include <QWidget>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// The cube's layout, written out independently of the engine.
void ExpectCube(const TBitmap& picture) {
  ASSERT_EQ(picture.Width(), 4096);
  ASSERT_EQ(picture.Height(), 4096);
  ASSERT_EQ(picture.PixelFormat(), TPixelFormat::pf24bit);
  for (int y = 0; y < 4096; ++y) {
    const std::uint8_t* row = picture.ScanLine(y);
    for (int x = 0; x < 4096; ++x) {
      const independent::Rgb expected = independent::CubeColourAt(x, y);
      if (row[3 * x] != expected.blue || row[3 * x + 1] != expected.green ||
          row[3 * x + 2] != expected.red) {
        FAIL() << "pixel " << x << "," << y;
      }
    }
  }
}

// "hh:nn:ss:zzz"
bool IsElapsedTime(const std::string& text) {
  const std::string pattern = "dd:dd:dd:ddd";
  if (text.size() != pattern.size()) {
    return false;
  }
  for (std::size_t i = 0; i < text.size(); ++i) {
    const bool digit = text[i] >= '0' && text[i] <= '9';
    if (pattern[i] == 'd' ? !digit : text[i] != ':') {
      return false;
    }
  }
  return true;
}

class StartUpTest : public WindowsTest {};

TEST_F(StartUpTest, OnlyTheMainWindowIsVisible) {
  EXPECT_TRUE(Form1->Visible());
  EXPECT_FALSE(Form2->Visible());
  EXPECT_FALSE(Form3->Visible());
  EXPECT_EQ(Form1->Caption(), "Form1");
  EXPECT_EQ(Form2->Caption(), "Form2");
  EXPECT_EQ(Form3->Caption(), "Form3");
  EXPECT_EQ((TRect{Form1->Left(), Form1->Top(), Form1->Left() + Form1->Width(),
                   Form1->Top() + Form1->Height()}),
            (TRect{372, 136, 372 + 728, 136 + 745}));
  EXPECT_EQ(Form2->Width(), 420);
  // 167 for the channels and test tools, 152 more for the readouts below them, 140 for the five
  // CSS readouts under those, and 60 for the colour conversion line, the line below it and the
  // pick's message line.
  EXPECT_EQ(Form2->Height(), 167 + 152 + 140 + 60);
  EXPECT_EQ(Form3->ClientWidth(), 412);
  EXPECT_EQ(Form3->ClientHeight(), 441);
}

TEST_F(StartUpTest, ControlsStandWhereTheLayoutPutsThem) {
  const std::vector<std::pair<const TControl*, TRect>> layout = {
      {Form1->Image1, {8, 88, 58, 188}},      {Form1->Image2, {64, 88, 114, 188}},
      {Form1->Image3, {136, 0, 4232, 4096}},  {Form1->Gauge1, {0, 376, 25, 689}},
      {Form1->Image4, {32, 536, 49, 686}},    {Form1->Button1, {8, 8, 83, 33}},
      {Form1->Button2, {8, 32, 83, 57}},      {Form1->Button3, {8, 56, 83, 81}},
      {Form1->Edit1, {8, 192, 73, 213}},      {Form1->Edit2, {8, 216, 73, 237}},
      {Form1->TrackBar1, {0, 248, 121, 293}}, {Form1->TrackBar2, {0, 296, 121, 341}},
      {Form1->Edit3, {8, 344, 41, 365}},      {Form1->Edit4, {48, 344, 81, 365}},
      {Form1->Edit5, {88, 344, 121, 365}},    {Form1->Button4, {32, 376, 107, 401}},
      {Form1->Button5, {32, 400, 107, 425}},  {Form1->Button6, {32, 456, 65, 481}},
      {Form1->Button13, {64, 456, 97, 481}},  {Form1->Button7, {32, 480, 65, 505}},
      {Form1->Button8, {64, 480, 97, 505}},   {Form1->Button12, {32, 504, 65, 529}},
      {Form1->Button10, {56, 544, 89, 569}},  {Form1->Button11, {56, 568, 89, 593}},
      {Form1->Button9, {56, 616, 121, 641}},
  };
  for (const auto& [control, bounds] : layout) {
    EXPECT_EQ(control->BoundsRect(), bounds) << "control at " << bounds.Left << "," << bounds.Top;
  }
  EXPECT_EQ(Form1->Label1->Left(), 32);
  EXPECT_EQ(Form1->Label1->Top(), 432);

  const std::vector<std::pair<const TButton*, std::string>> captions = {
      {Form1->Button1, "Set BitMap"}, {Form1->Button2, "Button2"}, {Form1->Button3, "Set Palette"},
      {Form1->Button4, "Scan"},       {Form1->Button5, "save"},    {Form1->Button6, "75%"},
      {Form1->Button13, "100%"},      {Form1->Button7, "50%"},     {Form1->Button8, "25%"},
      {Form1->Button12, "10%"},       {Form1->Button10, "Set"},    {Form1->Button11, "Clc"},
      {Form1->Button9, "Навагатор"},
  };
  for (const auto& [button, caption] : captions) {
    EXPECT_EQ(button->Caption(), caption);
  }
  EXPECT_EQ(Form1->Label1->Caption(), "Time");
  EXPECT_EQ(Form1->Edit1->Text(), "0");
  EXPECT_EQ(Form1->Edit2->Text(), "100");
  EXPECT_EQ(Form1->Edit3->Text(), "0");
  EXPECT_EQ(Form1->TrackBar1->Position(), 0);
  EXPECT_EQ(Form1->TrackBar2->Position(), 100);
  EXPECT_EQ(Form1->TrackBar2->Max(), 100);
  EXPECT_EQ(Form1->TrackBar2->Frequency(), 10);
  EXPECT_EQ(Form1->Gauge1->Kind(), gkVerticalBar);
  EXPECT_EQ(Form1->Gauge1->MaxValue(), 16777216);
  EXPECT_EQ(Form1->Gauge1->ForeColor(), clBlue);
  EXPECT_EQ(Form1->ColorDialog1->Options(), cdFullOpen);
}

TEST_F(StartUpTest, TabMovesThroughTheControlsInFocusOrder) {
  const std::vector<const TControl*> order = {
      Form1->Button1,   Form1->Button2,   Form1->Button3,  Form1->Edit1,    Form1->Edit2,
      Form1->TrackBar1, Form1->TrackBar2, Form1->Button4,  Form1->Edit3,    Form1->Edit4,
      Form1->Edit5,     Form1->Button5,   Form1->Button6,  Form1->Button7,  Form1->Button8,
      Form1->Button10,  Form1->Button11,  Form1->Button12, Form1->Button13, Form1->Button9,
  };
  for (std::size_t i = 0; i + 1 < order.size(); ++i) {
    QWidget* next = WidgetOf(*order[i])->nextInFocusChain();
    while (next != nullptr && next->focusPolicy() == Qt::NoFocus) {
      next = next->nextInFocusChain();
    }
    EXPECT_EQ(next, WidgetOf(*order[i + 1])) << "after control " << i;
  }
}

TEST_F(StartUpTest, TheViewSpansTheCubeBeforeAnyPicture) {
  EXPECT_EQ(Form1->Image3->Width(), 4096);
  EXPECT_EQ(Form1->Image3->Height(), 4096);
  ASSERT_TRUE(Form1->Image3->Picture().HasRaster());
  EXPECT_TRUE(Form1->Image3->Picture().Bitmap()->Empty());
  EXPECT_EQ(Form1->HorzScrollBar().Range(), 4232);
  EXPECT_EQ(Form1->VertScrollBar().Range(), 4096);
  EXPECT_TRUE(Form1->HorzScrollBar().Visible());
  EXPECT_TRUE(Form1->VertScrollBar().Visible());
  EXPECT_EQ(Form1->WorkBitmap(), nullptr);
}

class GenerationTest : public WindowsTest {};

TEST_F(GenerationTest, SetBitMapShowsTheCubeWithFullProgressAndTime) {
  Form1->Button1->Click();
  ASSERT_TRUE(errors_.empty()) << errors_.front();
  ASSERT_NE(Form1->WorkBitmap(), nullptr);
  ExpectCube(*Form1->Image3->Picture().Bitmap());
  EXPECT_EQ(Form1->Gauge1->Progress(), 16777216);
  EXPECT_EQ(Form1->Gauge1->PercentDone(), 100);
  EXPECT_TRUE(IsElapsedTime(Form1->Label1->Caption())) << Form1->Label1->Caption();
  // The shown picture is a copy: drawing into it leaves the working image alone.
  Form1->Image3->Canvas().SetPixel(0, 0, clWhite);
  EXPECT_EQ(Form1->WorkBitmap()->Pixel(0, 0), clBlack);
}

TEST_F(GenerationTest, GeneratingTwiceGivesIdenticalPictures) {
  Form1->Button1->Click();
  TBitmap first;
  first.Assign(*Form1->Image3->Picture().Bitmap());
  Form1->Button1->Click();
  const TBitmap& second = *Form1->Image3->Picture().Bitmap();
  ASSERT_EQ(second.Height(), first.Height());
  for (int y = 0; y < first.Height(); ++y) {
    ASSERT_TRUE(
        std::equal(first.ScanLine(y), first.ScanLine(y) + first.BytesPerLine(), second.ScanLine(y)))
        << "row " << y;
  }
  ExpectCube(second);
}

TEST_F(GenerationTest, AZoomedViewStillGetsTheWholeCube) {
  Form1->Button8->Click();  // 25 %: the view shrinks to 1024 x 1024
  ASSERT_EQ(Form1->Image3->Width(), 1024);
  Form1->Button1->Click();
  ExpectCube(*Form1->WorkBitmap());
  EXPECT_EQ(Form1->Image3->Width(), 4096);
}

TEST_F(GenerationTest, ABadNumberShowsTheConversionErrorAndTheProgramGoesOn) {
  Form1->Edit1->SetText("abc");
  Form1->Button4->Click();
  ASSERT_EQ(errors_.size(), 1u);
  EXPECT_EQ(errors_[0], "'abc' is not a valid integer value.");
  Form1->Button1->Click();
  EXPECT_EQ(errors_.size(), 1u);
  EXPECT_EQ(Form1->Gauge1->PercentDone(), 100);
}

}  // namespace
