#include "tests/ui/WindowsFixture.h"

#include "tests/support/PaintRecorder.h"
#include "toolkit/Image.h"
#include "toolkit/qt/Widgets.h"
#include "ui/Unit1.h"
#include "ui/Unit2.h"

#include <QApplication>
#include <QMouseEvent>
#include <QTest>
#include <QToolTip>
#include <QWidget>

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

namespace {

class ColourInfoTest : public WindowsTest {
protected:
  // A move with no button held over the window's own surface, at client pixel (x, y).
  static void MoveOverSurface(int x, int y) {
    QWidget* surface = ContentOf(*Form2);
    ASSERT_EQ(surface->childAt(x, y), nullptr) << "a control lies at " << x << "," << y;
    const QPointF local(x, y);
    QMouseEvent event(QEvent::MouseMove, local, surface->mapToGlobal(local), Qt::NoButton,
                      Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(surface, &event);
  }

  static double RealOpacity() { return WindowOf(*Form2)->windowOpacity(); }
};

TEST_F(ColourInfoTest, ControlsStandWhereTheLayoutPutsThem) {
  EXPECT_EQ(Form2->Caption(), "Form2");
  EXPECT_EQ((TRect{Form2->Left(), Form2->Top(), Form2->Left() + Form2->Width(),
                   Form2->Top() + Form2->Height()}),
            (TRect{1054, 338, 1054 + 420, 338 + 167 + 152 + 140 + 60}));

  struct Placed {
    const TControl* control;
    TRect bounds;
    std::string text;  // the control's caption or text
    std::string expectedText;
  };
  const std::vector<Placed> layout = {
      {Form2->Label1, {24, 8, 56, 21}, Form2->Label1->Caption(), "Label1"},
      {Form2->Label2, {64, 8, 96, 21}, Form2->Label2->Caption(), "Label2"},
      {Form2->Label3, {66, 28, 78, 44}, Form2->Label3->Caption(), "R"},
      {Form2->Label4, {67, 58, 79, 74}, Form2->Label4->Caption(), "G"},
      {Form2->Label5, {66, 90, 77, 106}, Form2->Label5->Caption(), "B"},
      {Form2->Edit1, {16, 24, 57, 45}, Form2->Edit1->Text(), "0"},
      {Form2->Edit2, {16, 56, 57, 77}, Form2->Edit2->Text(), "0"},
      {Form2->Edit3, {16, 88, 57, 109}, Form2->Edit3->Text(), "0"},
      {Form2->Edit4, {88, 24, 129, 45}, Form2->Edit4->Text(), "Edit1"},
      {Form2->Edit5, {88, 56, 129, 77}, Form2->Edit5->Text(), "Edit2"},
      {Form2->Edit6, {88, 88, 129, 109}, Form2->Edit6->Text(), "Edit3"},
      {Form2->Edit7, {160, 56, 281, 77}, Form2->Edit7->Text(), "1000"},
      {Form2->Button1, {160, 88, 235, 113}, Form2->Button1->Caption(), "Button1"},
      {Form2->Button2, {240, 88, 315, 113}, Form2->Button2->Caption(), "start"},
      {Form2->Gauge1, {136, 16, 401, 41}, Form2->Gauge1->Text(), "0%"},
  };
  for (const Placed& placed : layout) {
    // Labels size themselves to their text, whose width depends on the installed fonts.
    if (dynamic_cast<const TLabel*>(placed.control) != nullptr) {
      EXPECT_EQ(placed.control->Left(), placed.bounds.Left) << placed.expectedText;
      EXPECT_EQ(placed.control->Top(), placed.bounds.Top) << placed.expectedText;
    } else {
      EXPECT_EQ(placed.control->BoundsRect(), placed.bounds) << placed.expectedText;
    }
    EXPECT_EQ(placed.text, placed.expectedText);
  }

  EXPECT_EQ(Form2->Gauge1->Kind(), gkHorizontalBar);
  EXPECT_EQ(Form2->Gauge1->MinValue(), 0);
  EXPECT_EQ(Form2->Gauge1->MaxValue(), 100);
  EXPECT_EQ(Form2->Gauge1->Progress(), 0);
  EXPECT_FALSE(Form2->Timer1->Enabled());
  EXPECT_EQ(Form2->Timer1->Interval(), 5000);
}

// The press position's labels: the Y label stays at its design place, 8 pixels after the X
// label's 32-pixel box, until the X text outgrows that box; then it starts 8 pixels after the
// text. Text widths depend on the installed fonts, so each case is checked against its own.
struct PositionCase {
  int x;
  int y;
};

void PrintTo(const PositionCase& c, std::ostream* os) {
  *os << "X = " << c.x << ", Y = " << c.y;
}

class PositionLabelsTest : public ColourInfoTest,
                           public testing::WithParamInterface<PositionCase> {};

TEST_P(PositionLabelsTest, NeverRunTogether) {
  const PositionCase& c = GetParam();
  Form2->ShowPick(clBlack, c.x, c.y);
  const TLabel* x = Form2->Label1;
  const TLabel* y = Form2->Label2;
  EXPECT_EQ(x->Caption(), "X = " + std::to_string(c.x));
  EXPECT_EQ(y->Caption(), "Y = " + std::to_string(c.y));
  EXPECT_EQ(x->Left(), 24);
  EXPECT_EQ(y->Top(), x->Top());
  const int xTextEnd = x->Left() + x->Width();
  if (xTextEnd + 4 <= 64) {
    EXPECT_EQ(y->Left(), 64);
  } else {
    EXPECT_EQ(y->Left(), xTextEnd + 4);
  }
  // What the window shows: the Y text begins after the X text's last pixel.
  EXPECT_GT(WidgetOf(*y)->geometry().left(), WidgetOf(*x)->geometry().right());
}

INSTANTIATE_TEST_SUITE_P(Positions, PositionLabelsTest,
                         testing::Values(PositionCase{0, 0}, PositionCase{7, 4095},
                                         PositionCase{99, 10}, PositionCase{1000, 1000},
                                         PositionCase{3840, 3968}, PositionCase{16383, 16383}));

// A long X text and then a short one: the Y label goes back to its place.
TEST_F(ColourInfoTest, TheYLabelReturnsWhenTheXTextShrinks) {
  Form2->ShowPick(clBlack, 16383, 5);
  ASSERT_GT(Form2->Label2->Left(), 64);
  Form2->ShowPick(clBlack, 5, 5);
  ASSERT_LE(Form2->Label1->Left() + Form2->Label1->Width(), 56);
  EXPECT_EQ(Form2->Label2->Left(), 64);
}

// After a pick the window comes up without the keyboard, which stays with the main window;
// resting the mouse on a control there still shows what it does.
TEST_F(ActiveWindowsTest, TheColourInfoWindowExplainsItsControlsWhileNotActive) {
  Press(Form1->Image3, TMouseButton::mbLeft, 10, 10);
  Release(Form1->Image3, TMouseButton::mbLeft, 10, 10);
  ProcessEvents();
  ASSERT_TRUE(Form2->Visible());
  ASSERT_EQ(QApplication::activeWindow(), WindowOf(*Form1));
  QWidget* button = WidgetOf(*Form2->Button1);
  QTest::mouseMove(button, button->rect().center());
  EXPECT_TRUE(QTest::qWaitFor([] { return QToolTip::isVisible(); }, 5000));
  EXPECT_EQ(QToolTip::text().toStdString(), Form2->Button1->Hint());
  EXPECT_EQ(QApplication::activeWindow(), WindowOf(*Form1));
  QToolTip::hideText();
}

TEST_F(ColourInfoTest, ChannelLettersAreBoldAndLargerThanTheWindowFont) {
  for (const TLabel* letter : {Form2->Label3, Form2->Label4, Form2->Label5}) {
    const QFont font = WidgetOf(*letter)->font();
    EXPECT_TRUE(font.bold()) << letter->Caption();
    EXPECT_EQ(font.pixelSize(), 13) << letter->Caption();
  }
  const QFont positionFont = WidgetOf(*Form2->Label1)->font();
  EXPECT_FALSE(positionFont.bold());
  EXPECT_EQ(positionFont.pixelSize(), 11);
  EXPECT_EQ(positionFont.family().toStdString(), "MS Sans Serif");
}

TEST_F(ColourInfoTest, TabVisitsTheBoxesAndButtonsInTheirOrder) {
  const std::vector<const TControl*> expected = {Form2->Edit1,   Form2->Edit2, Form2->Edit3,
                                                 Form2->Edit4,   Form2->Edit5, Form2->Edit6,
                                                 Form2->Button1, Form2->Edit7, Form2->Button2};
  // Qt's focus chain runs through every widget of the window; keep the ones that take focus.
  std::vector<const TControl*> visited;
  QWidget* widget = WidgetOf(*expected.front());
  do {
    for (const TControl* control : expected) {
      if (WidgetOf(*control) == widget) {
        visited.push_back(control);
      }
    }
    widget = widget->nextInFocusChain();
  } while (widget != WidgetOf(*expected.front()) && visited.size() < 2 * expected.size());
  EXPECT_EQ(visited, expected);
}

// Showing from hidden runs FormShow (opacity back to 255); showing a visible window does not.
TEST_F(ColourInfoTest, OpacityFollowsShowMouseAndTimer) {
  EXPECT_TRUE(Form2->AlphaBlend());
  EXPECT_EQ(Form2->AlphaBlendValue(), 255);

  Form2->Timer1->Tick();
  EXPECT_EQ(Form2->AlphaBlendValue(), 120);
  EXPECT_NEAR(RealOpacity(), 120 / 255.0, 1 / 255.0);

  Form2->Show();
  EXPECT_TRUE(Form2->Visible());
  EXPECT_EQ(Form2->AlphaBlendValue(), 255);
  EXPECT_NEAR(RealOpacity(), 1.0, 1 / 255.0);

  Form2->Timer1->Tick();
  Form2->Show();
  EXPECT_EQ(Form2->AlphaBlendValue(), 120) << "FormShow ran for a window already shown";

  MoveOverSurface(350, 120);
  EXPECT_EQ(Form2->AlphaBlendValue(), 255);

  Form2->Timer1->Tick();
  Form2->Close();
  EXPECT_FALSE(Form2->Visible());
  EXPECT_TRUE(Form1->Visible());
  Form2->Show();
  EXPECT_EQ(Form2->AlphaBlendValue(), 255) << "FormShow did not run after closing";
  EXPECT_TRUE(errors_.empty());
}

struct SplitCase {
  std::string text;
  std::vector<std::string> bytes;  // Edit3..Edit6 afterwards
  std::string error;               // what the error boundary shows, if anything
};

void PrintTo(const SplitCase& split, std::ostream* out) {
  *out << '"' << split.text << '"';
}

class ByteSplitterTest : public WindowsTest, public testing::WithParamInterface<SplitCase> {};

TEST_P(ByteSplitterTest, WritesTheFourBytesLowFirst) {
  const SplitCase& split = GetParam();
  Form2->Edit7->SetText(split.text);
  Form2->Button1->Click();
  EXPECT_EQ((std::vector<std::string>{Form2->Edit3->Text(), Form2->Edit4->Text(),
                                      Form2->Edit5->Text(), Form2->Edit6->Text()}),
            split.bytes);
  EXPECT_EQ(errors_, split.error.empty() ? std::vector<std::string>{}
                                         : std::vector<std::string>{split.error});
  EXPECT_EQ(Form2->Edit7->Text(), split.text);
}

INSTANTIATE_TEST_SUITE_P(
    Numbers, ByteSplitterTest,
    testing::Values(
        SplitCase{"1000", {"232", "3", "0", "0"}, ""},
        SplitCase{"-1", {"255", "255", "255", "255"}, ""},
        SplitCase{"65536", {"0", "0", "1", "0"}, ""},
        SplitCase{"16777216", {"0", "0", "0", "1"}, ""},
        SplitCase{"$FFFFFFFF", {"255", "255", "255", "255"}, ""},
        SplitCase{"-2147483648", {"0", "0", "0", "128"}, ""},
        // Nothing is written: the boxes keep their texts from the start.
        SplitCase{"abc", {"0", "Edit1", "Edit2", "Edit3"}, "'abc' is not a valid integer value."},
        SplitCase{"", {"0", "Edit1", "Edit2", "Edit3"}, "'' is not a valid integer value."}));

struct RunCase {
  const char* name;
  std::vector<std::string> runs;  // Edit7's text for each click on "start", in order
  std::int32_t maxValue;
  std::int32_t progress;
  std::string shown;
  // Paints of the bar during the last run: one for a new maximum, one per whole percentage
  // the run passes.
  int paints;
  std::string error;
};

void PrintTo(const RunCase& run, std::ostream* out) {
  *out << run.name;
}

class ProgressRunTest : public WindowsTest, public testing::WithParamInterface<RunCase> {};

TEST_P(ProgressRunTest, RunsTheBarToTheNumber) {
  const RunCase& run = GetParam();
  // Shown, so that each repaint really paints.
  Form2->Show();
  ProcessEvents();
  TGauge& gauge = *Form2->Gauge1;
  PaintRecorder recorder(WidgetOf(gauge));
  int paintsBefore = 0;
  for (const std::string& text : run.runs) {
    Form2->Edit7->SetText(text);
    paintsBefore = recorder.paints;
    Form2->Button2->Click();
  }
  EXPECT_EQ(gauge.MaxValue(), run.maxValue);
  EXPECT_EQ(gauge.Progress(), run.progress);
  EXPECT_EQ(gauge.Text(), run.shown);
  EXPECT_EQ(recorder.paints - paintsBefore, run.paints);
  EXPECT_EQ(errors_,
            run.error.empty() ? std::vector<std::string>{} : std::vector<std::string>{run.error});
}

INSTANTIATE_TEST_SUITE_P(
    Runs, ProgressRunTest,
    testing::Values(
        // The single request, 1, is clamped to the maximum 0.
        RunCase{"Zero", {"0"}, 0, 0, "0%", 1, ""}, RunCase{"One", {"1"}, 1, 1, "100%", 2, ""},
        // 100 is the bar's maximum already: no paint for it.
        RunCase{"Hundred", {"100"}, 100, 100, "100%", 100, ""},
        RunCase{"Thousand", {"1000"}, 1000, 1000, "100%", 101, ""},
        // The last request, n + 1, lies beyond 32 bits and is clamped to the
        // maximum like every other request beyond it.
        RunCase{"Largest", {"2147483647"}, 2147483647, 2147483647, "100%", 101, ""},
        // The new maximum first pulls the progress down to a full bar, then
        // the run climbs again from 1: ten more percentages.
        RunCase{"SmallerSecondRun", {"1000", "10"}, 10, 10, "100%", 11, ""},
        RunCase{"NegativeIsRefused",
                {"50", "-5"},
                50,
                50,
                "100%",
                0,
                "Value must be between 1 and 2147483647."},
        RunCase{"InvalidText",
                {"50", "abc"},
                50,
                50,
                "100%",
                0,
                "'abc' is not a valid integer value."}),
    [](const testing::TestParamInfo<RunCase>& test) { return std::string(test.param.name); });

}  // namespace
