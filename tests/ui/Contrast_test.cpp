/*
 * Drives the application's windows with clicks, keys and dialog answers to check how a background
 * colour is chosen, how the pick is graded on it and how the contrast map changes the picture. A
 * test that needs a picture loads the colour cube first, then sets a background by Shift+click or
 * Ctrl+B and reads the outcome from labels, bitmaps, the gauge and the undo history. A dialog's
 * answer is arranged before the key that opens the dialog. Expected maps come from reference
 * functions run on a separate bitmap, and refusals are read from the messages gathered in
 * `errors_`.
 */
#include "tests/ui/WindowsFixture.h"

#include "engine/ContrastMap.h"
#include "engine/CubeGenerator.h"
#include "engine/ProgressCallback.h"
#include "tests/support/ColourValuePrinter.h"
#include "tests/support/IndependentColourMaths.h"
#include "tests/support/PaintedView.h"
#include "tests/ui/TestPictures.h"
#include "toolkit/Button.h"
#include "toolkit/qt/Widgets.h"
#include "ui/Unit1.h"
#include "ui/Unit2.h"

#include <QColor>
#include <QDialog>
#include <QInputDialog>
#include <QString>
#include <QTest>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

// The background colour the pick is read on (Shift+click), the contrast line and samples in
// the colour-info window, and the contrast map (Ctrl+K).

namespace {

using independent::CubePositionOf;
using independent::Rgb;

// Given to the reference functions, which take a progress callback, so that building an expected
// bitmap leaves the gauge under test alone.
void IgnoreProgress(std::int32_t /*count*/) {}

const std::string kNoBackground =
    "Choose a background colour first: Shift+click the picture or press Ctrl+B.";

// The casts keep one byte of each channel, so the channels must lie from 0 to 255: {0x33, 0x66,
// 0x99} gives #336699.
TColor ColourOf(Rgb c) {
  return ColourValue::FromChannels(static_cast<std::uint8_t>(c.red),
                                   static_cast<std::uint8_t>(c.green),
                                   static_cast<std::uint8_t>(c.blue));
}

// The helpers act on the shared windows, so their order matters: the cube must be on the view
// before a colour is looked up by its place in it, and a background must be chosen before the
// map's question can open.
class ContrastTest : public ActiveWindowsTest {
protected:
  // A left click on the main view at picture pixel (x, y), with `keys` held.
  static void ClickView(int x, int y, Qt::KeyboardModifiers keys = {}) {
    // Shift is seen with the press alone, since the release is sent without keys.
    Press(Form1->Image3, TMouseButton::mbLeft, x, y, keys);
    Release(Form1->Image3, TMouseButton::mbLeft, x, y);
  }
  // Picks the cube's colour c, or with Shift makes it the background.
  static void PickOnCube(Rgb c) { ClickView(CubePositionOf(c).x, CubePositionOf(c).y); }
  // Holds while the view shows the cube at full size and no map has painted over the pixel of c;
  // after a map, the click reads whatever colour now stands there.
  static void ChooseBackgroundOnCube(Rgb c) {
    ClickView(CubePositionOf(c).x, CubePositionOf(c).y, Qt::ShiftModifier);
  }

  // Presses Ctrl with key and answers the question it asks with text, or cancels it; the box's
  // first text is kept in `offered_`.
  void AnswerCtrlKey(Qt::Key key, const std::optional<std::string>& text) {
    // Set up before the key press, because the dialog waits for its answer once it is open. The
    // handler keeps its own copy of `text`.
    AnswerNextDialog([this, text](QDialog& dialog) {
      // A cast to a reference throws std::bad_cast if some other kind of dialog opens, so a wrong
      // dialog is not answered by mistake.
      auto& input = dynamic_cast<QInputDialog&>(dialog);
      // Must be read before setTextValue replaces it.
      offered_ = input.textValue().toStdString();
      // An empty optional cancels, while one holding "" accepts an empty text; the tests treat
      // these as two different answers.
      if (text) {
        input.setTextValue(QString::fromStdString(*text));
        input.accept();
      } else {
        input.reject();
      }
    });
    PressKeyOnMainWindow(key, Qt::ControlModifier);
    // Handles the events still queued after the dialog has closed, so that the caller checks a
    // settled state.
    ProcessEvents();
  }
  void MapContrastAnswering(const std::optional<std::string>& text) {
    AnswerCtrlKey(Qt::Key_K, text);
  }
  void AskBackgroundAnswering(const std::optional<std::string>& text) {
    AnswerCtrlKey(Qt::Key_B, text);
  }

  // A key for the main window, once it is active: after a question, the window system may
  // have made another window active.
  static void PressKeyOnMainWindow(Qt::Key key, Qt::KeyboardModifiers modifiers) {
    Form1->Button4->SetFocus();
    // A failed assertion returns from this helper alone: the key is not sent and the test is
    // marked as failed, but its remaining lines still run.
    ASSERT_TRUE(QTest::qWaitForWindowActive(WindowOf(*Form1)));
    PressKeyOn(Form1->Button4, key, modifiers);
  }

  // The cube with every pixel below `least` on `background` turned into it, by the reference.
  static std::unique_ptr<TBitmap> MappedCube(TColor background, double least) {
    auto cube = std::make_unique<TBitmap>(kCubeSide, kCubeSide, TPixelFormat::pf24bit);
    GenerateCubeReference(*cube, IgnoreProgress);
    // With a white background and a least ratio of 4.5, #777777 (about 4.48:1) turns white, while
    // #767676 (about 4.54:1) stays as it is.
    MapContrastReference(*cube, background, least, IgnoreProgress);
    return cube;
  }

  // Overwritten by each question answered through AnswerCtrlKey, so it must be checked before the
  // next one is asked.
  std::string offered_;
};

// Everything a pick changes, to see that a Shift+click changes none of it.
struct PickState {
  TColor pick;
  std::vector<std::string> texts;
  std::vector<TColor> shown;

  // Compares member by member and entry by entry, which works because PickStateNow fills both
  // lists in a fixed order.
  bool operator==(const PickState&) const = default;
};

// Label13 to Label15 are left out on purpose: they show the pick on the background, so a
// Shift+click is meant to change them.
PickState PickStateNow(const PaintedView& view) {
  PickState state{Form1->PickColor(), {}, {}};
  for (const TEdit* box : {Form1->Edit1, Form1->Edit2, Form1->Edit3, Form1->Edit4, Form1->Edit5,
                           Form2->Edit1, Form2->Edit2, Form2->Edit3, Form2->Edit8}) {
    state.texts.push_back(box->Text());
  }
  for (const TLabel* label : {Form2->Label1, Form2->Label2, Form2->Label6, Form2->Label7}) {
    state.texts.push_back(label->Caption());
  }
  // The crosshair's lines through (1000, 1000), and where lines through the Shift+click at
  // (2000, 300) would be; the strips' first and last shades.
  for (const auto& [x, y] :
       {std::pair{1000, 40}, std::pair{40, 1000}, std::pair{2000, 40}, std::pair{40, 300}}) {
    state.shown.push_back(view.Pixel(x, y));
  }
  for (TImage* strip : {Form1->Image1, Form1->Image2}) {
    // The bitmap is used without a check, so the strips must have been drawn by now; the test
    // clicks Button3 before it takes the first state.
    const TBitmap& shades = *strip->Picture().Bitmap();
    state.shown.push_back(shades.Pixel(0, 0));
    state.shown.push_back(shades.Pixel(shades.Width() - 1, shades.Height() - 1));
  }
  return state;
}

TEST_F(ContrastTest, AShiftClickChoosesTheBackgroundAndNothingElseOfAPick) {
  Form1->Button1->Click();
  Move(Form1->Image3, 1000, 1000);
  ClickView(1000, 1000);
  // Draws both strips from the pick, so that a Shift+click which redrew them from its own colour
  // would show up in the compared state.
  Form1->Button3->Click();
  const PaintedView view(*Form1->Image3);
  const PickState before = PickStateNow(view);
  // No background has been chosen yet, so the text checked after the Shift+click can only come
  // from that click.
  ASSERT_EQ(Form2->Label13->Caption(), "");

  ClickView(2000, 300, Qt::ShiftModifier);  // #172CD0 in the cube

  EXPECT_EQ(PickStateNow(view), before);
  ASSERT_TRUE(Form1->Background().has_value());
  EXPECT_EQ(*Form1->Background(), ColourValue::FromChannels(0x17, 0x2C, 0xD0));
  // The pick, #33E8E8, on it.
  EXPECT_EQ(Form2->Label13->Caption(), "On #172CD0: 6.00:1 AA");
  EXPECT_TRUE(Form2->Visible());
  EXPECT_TRUE(Form1->Image3->Focused());
  EXPECT_TRUE(errors_.empty());
}

TEST_F(ContrastTest, BeforeAnyPictureAShiftClickIsRefusedAndChoosesNothing) {
  ClickView(100, 200, Qt::ShiftModifier);
  // Comparing the whole vector also proves that the click reported one message and not several.
  EXPECT_EQ(errors_, std::vector<std::string>{
                         "There is no picture to pick a background colour from yet: click \"Set "
                         "BitMap\" first or open a picture (Ctrl+O)."});
  EXPECT_FALSE(Form1->Background().has_value());
  EXPECT_EQ(Form2->Label13->Caption(), "");
  EXPECT_EQ(Form2->Label14->Caption(), "");
}

TEST_F(ContrastTest, NothingIsShownOnABackgroundBeforeOneIsChosen) {
  Form1->Button1->Click();
  PickOnCube({255, 0, 0});
  // The pick itself works here; the line and both samples stay empty because there is no
  // background to measure it against.
  for (const TLabel* label : {Form2->Label13, Form2->Label14, Form2->Label15}) {
    EXPECT_EQ(label->Caption(), "");
  }
}

// With the longest text of every line, the samples cover no other line, field or button, and
// everything fits the window.
TEST_F(ContrastTest, TheLineAndSamplesFitBesideTheReadoutsWithTheLongestTexts) {
  // The answer is arranged before Button2 opens the colour dialog.
  AnswerColourDialog(QColor(250, 250, 210));
  Form1->Button2->Click();
  // The layout is worth measuring only if the long name is really on show, so a different text
  // ends the test here.
  ASSERT_EQ(Form2->Label8->Caption(), "Nearest name: lightgoldenrodyellow");
  AskBackgroundAnswering("#000000");
  ASSERT_EQ(Form2->Label13->Caption(), "On #000000: 19.67:1 AAA");
  Form2->ShowUnderCursor(ColourValue::FromChannels(0xDD, 0xDD, 0xDD), 16383, 16383);
  Form2->ShowColourConversion("Adobe RGB (1998)");

  // A failure names controls by their index in this list, counted from 0: 0 is Edit8, 4 is Button3
  // and 13 is Label13.
  const std::vector<const TControl*> controls = {
      Form2->Edit8,   Form2->Edit9,   Form2->Edit10,  Form2->Edit11, Form2->Button3, Form2->Button4,
      Form2->Button5, Form2->Button6, Form2->Label6,  Form2->Label7, Form2->Label8,  Form2->Label9,
      Form2->Label10, Form2->Label13, Form2->Label14, Form2->Label15};
  // The comparisons are strict, so controls that merely touch do not overlap: one from 0 to 10 and
  // another starting at 10 share no pixel.
  const auto overlap = [](const TControl& a, const TControl& b) {
    return a.Left() < b.Left() + b.Width() && b.Left() < a.Left() + a.Width() &&
           a.Top() < b.Top() + b.Height() && b.Top() < a.Top() + a.Height();
  };
  // Starting j at i + 1 tests each pair once and never a control against itself: 16 controls make
  // 120 pairs.
  for (std::size_t i = 0; i < controls.size(); ++i) {
    const TControl& a = *controls[i];
    EXPECT_LE(a.Left() + a.Width(), Form2->ClientWidth()) << i;
    EXPECT_LE(a.Top() + a.Height(), Form2->ClientHeight()) << i;
    for (std::size_t j = i + 1; j < controls.size(); ++j) {
      EXPECT_FALSE(overlap(a, *controls[j])) << "controls " << i << " and " << j;
    }
  }
}

struct OnBackgroundCase {
  const char* name;
  Rgb colour;
  Rgb background;
  std::string line;
};

// googletest finds this overload by the argument's type and prints the case by name in its
// messages instead of dumping the bytes of the struct.
void PrintTo(const OnBackgroundCase& c, std::ostream* out) {
  *out << c.name;
}

class OnBackgroundTest : public ContrastTest,
                         public testing::WithParamInterface<OnBackgroundCase> {};

// The verdict is decided on the unrounded ratio: 4.50:1 may still be only AA large, and 3.00:1
// nothing at all.
TEST_P(OnBackgroundTest, TheLineGradesThePickOnTheBackgroundAndTheSamplesShowIt) {
  const OnBackgroundCase& c = GetParam();
  Form1->Button1->Click();
  // The background comes first, so the pick that follows has to bring the line and the samples up
  // to date by itself.
  ChooseBackgroundOnCube(c.background);
  PickOnCube(c.colour);
  EXPECT_EQ(Form2->Label13->Caption(), c.line);
  for (const TLabel* sample : {Form2->Label14, Form2->Label15}) {
    EXPECT_EQ(sample->Caption(), "Aa");
    EXPECT_EQ(sample->FontColor(), ColourOf(c.colour));
    EXPECT_EQ(sample->Color(), ColourOf(c.background));
  }
  EXPECT_TRUE(errors_.empty());
}

// The ratio is the lighter luminance plus 0.05 over the darker plus 0.05, so black on white gives
// 1.05 / 0.05 = 21. #EA0000 on black comes to about 4.4985, which prints as 4.50 yet falls short
// of AA; #959595 on white comes to about 2.995, which prints as 3.00 and earns no grade.
INSTANTIATE_TEST_SUITE_P(
    Pairs, OnBackgroundTest,
    testing::Values(
        OnBackgroundCase{"BlackOnWhite", {0, 0, 0}, {255, 255, 255}, "On #FFFFFF: 21.00:1 AAA"},
        OnBackgroundCase{"JustAAA", {0x59, 0x59, 0x59}, {255, 255, 255}, "On #FFFFFF: 7.00:1 AAA"},
        OnBackgroundCase{
            "JustBelowAAA", {0x5A, 0x5A, 0x5A}, {255, 255, 255}, "On #FFFFFF: 6.90:1 AA"},
        OnBackgroundCase{"JustAA", {0x76, 0x76, 0x76}, {255, 255, 255}, "On #FFFFFF: 4.54:1 AA"},
        OnBackgroundCase{
            "BelowAA", {0x77, 0x77, 0x77}, {255, 255, 255}, "On #FFFFFF: 4.48:1 AA large"},
        OnBackgroundCase{
            "ShownAsAAButBelow", {0xEA, 0, 0}, {0, 0, 0}, "On #000000: 4.50:1 AA large"},
        OnBackgroundCase{
            "JustAALarge", {0x94, 0x94, 0x94}, {255, 255, 255}, "On #FFFFFF: 3.03:1 AA large"},
        OnBackgroundCase{
            "ShownAsThreeButBelow", {0x95, 0x95, 0x95}, {255, 255, 255}, "On #FFFFFF: 3.00:1"},
        OnBackgroundCase{"WhiteOnBlue", {255, 255, 255}, {0, 0, 255}, "On #0000FF: 8.59:1 AAA"},
        OnBackgroundCase{
            "ItsOwnBackground", {0x33, 0x66, 0x99}, {0x33, 0x66, 0x99}, "On #336699: 1.00:1"}),
    CaseName<OnBackgroundCase>);

// Changes the pick and the background in turn, so that a line refreshed by just one of the two
// would fail.
TEST_F(ContrastTest, TheLineAndSamplesFollowEveryPickAndEveryNewBackground) {
  Form1->Button1->Click();
  PickOnCube({0x77, 0x77, 0x77});
  ChooseBackgroundOnCube({255, 255, 255});
  EXPECT_EQ(Form2->Label13->Caption(), "On #FFFFFF: 4.48:1 AA large");
  PickOnCube({0, 0, 0});
  EXPECT_EQ(Form2->Label13->Caption(), "On #FFFFFF: 21.00:1 AAA");
  EXPECT_EQ(Form2->Label15->FontColor(), clBlack);
  ChooseBackgroundOnCube({0x77, 0x77, 0x77});
  // Grey lies between black and white, so its two ratios multiply to about 21: 4.48 on white and
  // 4.69 under black. The same grey thus passes from AA large to AA.
  EXPECT_EQ(Form2->Label13->Caption(), "On #777777: 4.69:1 AA");
  EXPECT_EQ(Form2->Label14->Color(), ColourValue::FromChannels(0x77, 0x77, 0x77));
  EXPECT_EQ(Form2->Label14->FontColor(), clBlack);
  // Ctrl+C still copies the picked colour, not the background.
  EXPECT_EQ(Form1->PickColor(), clBlack);
  EXPECT_EQ(Form2->Edit8->Text(), "#000000");
}

struct TypedBackgroundCase {
  const char* name;
  std::string typed;
  std::string line;  // for a black pick
};

void PrintTo(const TypedBackgroundCase& c, std::ostream* out) {
  *out << c.name;
}

class TypedBackgroundTest : public ContrastTest,
                            public testing::WithParamInterface<TypedBackgroundCase> {};

// No picture is needed: the typed colour is the background whatever the picture holds.
TEST_P(TypedBackgroundTest, CtrlBTakesTheBackgroundInAnyFormCtrlGReads) {
  // Nothing has been picked, so the line grades the starting colour, black.
  AskBackgroundAnswering(GetParam().typed);
  EXPECT_TRUE(errors_.empty());
  EXPECT_EQ(Form2->Label13->Caption(), GetParam().line);
  EXPECT_EQ(Form2->Label14->Caption(), "Aa");
  EXPECT_TRUE(Form2->Visible());
  EXPECT_EQ(Form1->PickColor(), clBlack);
}

// #fff doubles each digit to #FFFFFF, Navy shows that capitals do not matter in a name, and the
// oklch() text rounds to pure red. Black on #000080 gives about 0.0656 / 0.05 = 1.31, too low for
// a grade.
INSTANTIATE_TEST_SUITE_P(
    Forms, TypedBackgroundTest,
    testing::Values(TypedBackgroundCase{"Hex", "#336699", "On #336699: 3.50:1 AA large"},
                    TypedBackgroundCase{"ShortHex", "#fff", "On #FFFFFF: 21.00:1 AAA"},
                    TypedBackgroundCase{"Name", "Navy", "On #000080: 1.31:1"},
                    TypedBackgroundCase{"Rgb", "rgb(255 255 0)", "On #FFFF00: 19.56:1 AAA"},
                    TypedBackgroundCase{"OkLch", "oklch(62.8% 0.2577 29.23)",
                                        "On #FF0000: 5.25:1 AA"}),
    CaseName<TypedBackgroundCase>);

struct BackgroundRefusalCase {
  const char* name;
  std::string typed;
  std::string message;
};

void PrintTo(const BackgroundRefusalCase& c, std::ostream* out) {
  *out << c.name;
}

class BackgroundRefusalTest : public ContrastTest,
                              public testing::WithParamInterface<BackgroundRefusalCase> {};

// A refused answer keeps the background there was, and the line and samples on it.
TEST_P(BackgroundRefusalTest, CtrlBRefusesWhatIsNoOpaqueColourAndKeepsTheBackground) {
  Form1->Button1->Click();
  ChooseBackgroundOnCube({255, 255, 255});
  // Grey on white gives a line that differs from the one for the starting black, so a line wrongly
  // reset would be noticed.
  PickOnCube({0x77, 0x77, 0x77});
  AskBackgroundAnswering(GetParam().typed);
  EXPECT_EQ(errors_, std::vector<std::string>{GetParam().message});
  EXPECT_EQ(Form1->Background(), std::optional<TColor>(clWhite));
  EXPECT_EQ(Form2->Label13->Caption(), "On #FFFFFF: 4.48:1 AA large");
  EXPECT_EQ(Form2->Label15->Color(), clWhite);
}

// The first text is no colour at all. The other two are colours with an alpha below full, so they
// get a message of their own.
INSTANTIATE_TEST_SUITE_P(
    Texts, BackgroundRefusalTest,
    testing::Values(
        BackgroundRefusalCase{"NoColour", "paper white",
                              "Not a colour: \"paper white\". Use #RRGGBB, rgb(), hsl(), hwb(), "
                              "lab(), lch(), oklab(), oklch(), color() or a CSS name."},
        BackgroundRefusalCase{"SeeThrough", "#FFFFFF80", "Not an opaque colour: \"#FFFFFF80\""},
        BackgroundRefusalCase{"Transparent", "transparent",
                              "Not an opaque colour: \"transparent\""}),
    CaseName<BackgroundRefusalCase>);

TEST_F(ContrastTest, CancelOrNothingTypedKeepsTheBackground) {
  AskBackgroundAnswering("#000080");
  // Neither answer reports an error. Empty text counts here as no change, whereas the map's
  // question refuses it as a ratio.
  for (const std::optional<std::string>& answer :
       {std::optional<std::string>(), std::optional<std::string>("")}) {
    AskBackgroundAnswering(answer);
    EXPECT_EQ(Form1->Background(), std::optional<TColor>(ColourValue::FromChannels(0, 0, 0x80)));
    EXPECT_EQ(Form2->Label13->Caption(), "On #000080: 1.31:1");
  }
  EXPECT_TRUE(errors_.empty());
}

// A typed background serves the map as a picked one does.
TEST_F(ContrastTest, TheMapUsesATypedBackground) {
  Form1->Button1->Click();
  AskBackgroundAnswering("yellow");
  MapContrastAnswering("4.5");
  // The streamed part is evaluated only when the assertion fails, so errors_[0] is not read from
  // an empty vector.
  ASSERT_TRUE(errors_.empty()) << errors_[0];
  EXPECT_TRUE(
      SameBitmaps(*Form1->WorkBitmap(), *MappedCube(ColourValue::FromChannels(255, 255, 0), 4.5)));
}

TEST_F(ContrastTest, TheContrastMapKeepsOnlyTheColoursReadableOnTheBackground) {
  Form1->Button1->Click();
  ChooseBackgroundOnCube({255, 255, 255});
  // A value the finished map cannot leave behind, so the check on the gauge below proves that the
  // map moved it.
  Form1->Gauge1->SetProgress(5);
  MapContrastAnswering("4.5");
  EXPECT_EQ(offered_, "4.5");
  ASSERT_TRUE(errors_.empty()) << errors_[0];
  ASSERT_NE(Form1->WorkBitmap(), nullptr);
  EXPECT_TRUE(SameBitmaps(*Form1->WorkBitmap(), *MappedCube(clWhite, 4.5)));
  EXPECT_TRUE(SameBitmaps(*Form1->Image3->Picture().Bitmap(), *Form1->WorkBitmap()));
  // The gauge counts pixels, and the cube holds every 24-bit colour once, so it ends at 4096 x
  // 4096 = 16777216.
  EXPECT_EQ(Form1->Gauge1->Progress(), kCubeSide * kCubeSide);
  EXPECT_NE(Form1->Label1->Caption(), "Time");
  // One step for loading the cube and one for the map.
  EXPECT_EQ(Form1->History().UndoSteps(), 2u);
}

// The map works on the picture as it is shown: a second map on another background maps the first.
TEST_F(ContrastTest, ADecimalCommaMapsAndASecondMapWorksOnTheFirst) {
  Form1->Button1->Click();
  ChooseBackgroundOnCube({0, 0, 0});
  // The comma is read as a decimal point, so the expected map is built with 7.25.
  MapContrastAnswering("7,25");
  ASSERT_TRUE(errors_.empty()) << errors_[0];
  std::unique_ptr<TBitmap> expected = MappedCube(clBlack, 7.25);
  EXPECT_TRUE(SameBitmaps(*Form1->WorkBitmap(), *expected));

  // White reads on black, so the first map kept it where the cube has it.
  ChooseBackgroundOnCube({255, 255, 255});
  MapContrastAnswering("3");
  // Maps the first result in place, as the window does. #777777 shows why the order counts: at
  // 4.69:1 on black it became black, which then stays at 21:1 on white, while a map of a fresh
  // cube would have kept the grey.
  MapContrastReference(*expected, clWhite, 3, IgnoreProgress);
  EXPECT_TRUE(SameBitmaps(*Form1->WorkBitmap(), *expected));
  EXPECT_TRUE(errors_.empty());
}

TEST_F(ContrastTest, CtrlZTakesTheMapBackAndCtrlYDoesItAgain) {
  Form1->Button1->Click();
  // Copies, because the map and the undo change what WorkBitmap() gives.
  const std::unique_ptr<TBitmap> cube = CopyOf(*Form1->WorkBitmap());
  ChooseBackgroundOnCube({255, 255, 255});
  MapContrastAnswering("4.5");
  const std::unique_ptr<TBitmap> mapped = CopyOf(*Form1->WorkBitmap());
  // If the map had changed nothing, the undo below would pass without proving anything.
  ASSERT_FALSE(SameBitmaps(*mapped, *cube));

  PressKeyOnMainWindow(Qt::Key_Z, Qt::ControlModifier);
  EXPECT_TRUE(SameBitmaps(*Form1->WorkBitmap(), *cube));
  EXPECT_TRUE(SameBitmaps(*Form1->Image3->Picture().Bitmap(), *cube));
  PressKeyOnMainWindow(Qt::Key_Y, Qt::ControlModifier);
  EXPECT_TRUE(SameBitmaps(*Form1->WorkBitmap(), *mapped));
  // The background outlives the undo: it is no part of the picture.
  EXPECT_EQ(Form1->Background(), std::optional<TColor>(clWhite));
  EXPECT_TRUE(errors_.empty());
}

// As every command on the picture: before anything is asked, and before the background is
// looked at.
TEST_F(ContrastTest, WithoutAPictureTheMapIsRefusedBeforeItsQuestion) {
  AskBackgroundAnswering("white");
  // Created after the background question, so that the dialog already answered is not counted.
  const DialogWatch dialogs;
  PressKeyOnMainWindow(Qt::Key_K, Qt::ControlModifier);
  ProcessEvents();
  EXPECT_EQ(errors_, std::vector<std::string>{
                         "There is no picture to make a contrast map of yet: click \"Set BitMap\" "
                         "first or open a picture (Ctrl+O)."});
  EXPECT_EQ(dialogs.Opened(), 0);
  EXPECT_EQ(Form1->WorkBitmap(), nullptr);
  EXPECT_EQ(Form1->Caption(), TForm1::kPlainCaption);
}

TEST_F(ContrastTest, WithoutABackgroundTheMapIsRefusedBeforeItsQuestion) {
  Form1->Button1->Click();
  // Kept to compare addresses: a refused command must leave the same bitmap object in place, not
  // an equal copy.
  const TBitmap* cube = Form1->WorkBitmap();
  const DialogWatch dialogs;
  // No dialog has been open in this test, so the key can go straight to the button without waiting
  // for the window to become active.
  PressKeyOn(Form1->Button4, Qt::Key_K, Qt::ControlModifier);
  ProcessEvents();
  EXPECT_EQ(errors_, std::vector<std::string>{kNoBackground});
  EXPECT_EQ(dialogs.Opened(), 0);
  EXPECT_EQ(Form1->WorkBitmap(), cube);
  EXPECT_EQ(Form1->History().UndoSteps(), 1u);
}

TEST_F(ContrastTest, CancellingTheQuestionChangesNothing) {
  Form1->Button1->Click();
  const TBitmap* cube = Form1->WorkBitmap();
  ChooseBackgroundOnCube({255, 255, 255});
  Form1->Gauge1->SetProgress(5);
  MapContrastAnswering(std::nullopt);
  EXPECT_TRUE(errors_.empty());
  // Compares the pointer, so even an identical new bitmap would count as a change.
  EXPECT_EQ(Form1->WorkBitmap(), cube);
  EXPECT_EQ(Form1->Gauge1->Progress(), 5);
  EXPECT_EQ(Form1->History().UndoSteps(), 1u);
}

class LeastRatioRefusalTest : public ContrastTest,
                              public testing::WithParamInterface<const char*> {};

// Each refusal names the range, and the picture, the gauge and the history stay as they were.
TEST_P(LeastRatioRefusalTest, ARatioOutsideOneToTwentyOneIsRefusedAndChangesNothing) {
  Form1->Button1->Click();
  const TBitmap* cube = Form1->WorkBitmap();
  ChooseBackgroundOnCube({255, 255, 255});
  Form1->Gauge1->SetProgress(5);
  MapContrastAnswering(GetParam());
  // The refused text is quoted back exactly as typed, and empty text appears as a pair of quotes.
  EXPECT_EQ(errors_, std::vector<std::string>{std::string("Not a contrast ratio from 1 to 21: \"") +
                                              GetParam() + "\""});
  EXPECT_EQ(Form1->WorkBitmap(), cube);
  EXPECT_EQ(Form1->Image3->Picture().Bitmap()->Pixel(0, 0), clBlack);
  EXPECT_EQ(Form1->Gauge1->Progress(), 5);
  EXPECT_EQ(Form1->History().UndoSteps(), 1u);
}

// 0.99 and 21.01 lie just outside the two ends. 4.5.1 and 4,5,0 have one separator too many, and
// 1e1 is refused although it would mean 10, so exponents are not read.
INSTANTIATE_TEST_SUITE_P(Texts, LeastRatioRefusalTest,
                         testing::Values("0.99", "21.01", "0", "-4.5", "4.5.1", "4,5,0", "1e1",
                                         "AA", ""));

}  // namespace
