#include "tests/ui/WindowsFixture.h"

#include "engine/ColourText.h"
#include "engine/NearestColourSearch.h"
#include "engine/OkLab.h"

#include "toolkit/Clipboard.h"
#include "toolkit/qt/Widgets.h"
#include "ui/Unit1.h"
#include "ui/Unit2.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QFileDialog>
#include <QInputDialog>
#include <QMenu>
#include <QTest>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

// The cube's colour at (x, y), written out independently of the program.
std::vector<std::string> CubeChannels(int x, int y) {
  return {std::to_string(16 * (y / 256) + x / 256), std::to_string(y % 256),
          std::to_string(x % 256)};
}

std::vector<std::string> MainChannelBoxes() {
  return {Form1->Edit3->Text(), Form1->Edit4->Text(), Form1->Edit5->Text()};
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) {
    lines.push_back(line);
  }
  return lines;
}

class ColourWorkTest : public ActiveWindowsTest {
protected:
  static void ClickView(int x, int y) {
    Move(Form1->Image3, x, y);
    Press(Form1->Image3, TMouseButton::mbLeft, x, y);
    Release(Form1->Image3, TMouseButton::mbLeft, x, y);
  }

  static void Key(QWidget* widget, Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
    QTest::keyClick(widget, key, modifiers);
  }

  static QWidget* View() { return WidgetOf(*Form1->Image3); }

  // The cube with the one pixel of (51, 102, 153), at (921, 870), whitened by a scan; the red
  // box keeps a different value so that a change shows.
  static void CubeWithoutItsOnlyPixelOf336699() {
    Form1->Button1->Click();
    Form1->Edit3->SetText("51");
    Form1->Edit4->SetText("102");
    Form1->Edit5->SetText("153");
    Form1->Edit1->SetText("0");
    Form1->Edit2->SetText("0");
    Form1->Button4->Click();
    Form1->Edit3->SetText("7");
  }

  // A key of the main window, pressed while it is the active window as after the user's click.
  static void PressOnMainWindow(Qt::Key key, Qt::KeyboardModifiers modifiers) {
    Form1->Show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(WindowOf(*Form1)));
    PressKeyOn(Form1->Button1, key, modifiers);
  }

  // A right-click on a strip, then the menu entry with that caption.
  static void ChooseFromStripMenu(TImage* strip, const std::string& caption) {
    const QPoint at(10, 0);
    QContextMenuEvent menuEvent(QContextMenuEvent::Mouse, at, WidgetOf(*strip)->mapToGlobal(at));
    QApplication::sendEvent(WidgetOf(*strip), &menuEvent);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    for (QAction* action : menu->actions()) {
      if (action->text().toStdString() == caption) {
        action->trigger();
        menu->close();
        return;
      }
    }
    FAIL() << "no menu entry " << caption;
  }

  // Types text into the next "Go to a colour" dialog and confirms it.
  static void AnswerGoTo(const std::string& text) {
    AnswerNextDialog([text](QDialog& dialog) {
      auto& input = dynamic_cast<QInputDialog&>(dialog);
      input.setTextValue(QString::fromStdString(text));
      input.accept();
    });
  }
};

TEST_F(ColourWorkTest, AFirstPickShowsEveryReadout) {
  Form1->Button1->Click();
  ClickView(3840, 3840);  // pure red
  EXPECT_EQ(Form2->Edit8->Text(), "#FF0000");
  EXPECT_EQ(Form2->Edit9->Text(), "rgb(255, 0, 0)");
  EXPECT_EQ(Form2->Edit10->Text(), "hsl(0, 100%, 50%)");
  EXPECT_EQ(Form2->Edit11->Text(), "hsv(0, 100%, 100%)");
  // Red's luminance is 0.2126: 1.05 / 0.2626 against white, 0.2626 / 0.05 against black.
  EXPECT_EQ(Form2->Label6->Caption(), "On white: 4.00:1");
  EXPECT_EQ(Form2->Label7->Caption(), "On black: 5.25:1 AA");
  EXPECT_EQ(Form2->Label8->Caption(), "Nearest name: red");
  for (TEdit* field : {Form2->Edit8, Form2->Edit9, Form2->Edit10, Form2->Edit11}) {
    EXPECT_TRUE(field->ReadOnly());
  }
  EXPECT_TRUE(errors_.empty());
}

TEST_F(ColourWorkTest, TheColourDialogsChoiceShowsInTheReadouts) {
  AnswerColourDialog(QColor(119, 119, 119));
  Form1->Button2->Click();
  EXPECT_EQ(Form2->Edit8->Text(), "#777777");
  EXPECT_EQ(Form2->Edit10->Text(), "hsl(0, 0%, 47%)");
  EXPECT_EQ(Form2->Label6->Caption(), "On white: 4.48:1");
  EXPECT_EQ(Form2->Label7->Caption(), "On black: 4.69:1 AA");
  // Gray and grey are one colour; the alphabetically first name is shown.
  EXPECT_EQ(Form2->Label8->Caption(), "Nearest name: gray");
}

TEST_F(ColourWorkTest, TheLongestReadoutsFitTheWindowWithoutScrollBars) {
  AnswerColourDialog(QColor(250, 250, 210));
  Form1->Button2->Click();
  ASSERT_EQ(Form2->Label8->Caption(), "Nearest name: lightgoldenrodyellow");
  Form2->ShowUnderCursor(clWhite, 16383, 16383);
  Form2->ShowColourConversion("Adobe RGB (1998)");
  for (const TLabel* label :
       {Form2->Label6, Form2->Label7, Form2->Label8, Form2->Label9, Form2->Label10}) {
    EXPECT_LE(label->Left() + label->Width(), Form2->ClientWidth()) << label->Caption();
    EXPECT_LE(label->Top() + label->Height(), Form2->ClientHeight()) << label->Caption();
  }
  EXPECT_EQ(Form2->ClientWidth(), Form2->Width() - 16);
  EXPECT_EQ(Form2->ClientHeight(), Form2->Height() - 39);
}

TEST_F(ColourWorkTest, CopyButtonsAndCtrlCPutTheColourOnTheClipboard) {
  Form1->Button1->Click();
  ClickView(255, 0);  // pure blue
  const struct {
    TButton* button;
    std::string text;
  } copies[] = {{Form2->Button3, "#0000FF"},
                {Form2->Button4, "rgb(0, 0, 255)"},
                {Form2->Button5, "hsl(240, 100%, 50%)"},
                {Form2->Button6, "hsv(240, 100%, 100%)"}};
  for (const auto& [button, text] : copies) {
    SetClipboardText("");
    button->Click();
    EXPECT_EQ(ClipboardText(), text);
  }

  // Ctrl+C in either window, away from an edit box: the picked colour.
  for (TForm* form : {static_cast<TForm*>(Form1), static_cast<TForm*>(Form2)}) {
    SetClipboardText("");
    form->Show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(WindowOf(*form)));
    PressKeyOn(form == Form1 ? Form1->Button4 : Form2->Button1, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(ClipboardText(), "#0000FF") << form->Caption();
  }

  // In an edit box Ctrl+C copies the box's selection.
  Form1->Show();
  ASSERT_TRUE(QTest::qWaitForWindowActive(WindowOf(*Form1)));
  Form1->Edit2->SetText("100");
  Form1->Edit2->SetFocus();
  Key(WidgetOf(*Form1->Edit2), Qt::Key_A, Qt::ControlModifier);
  Key(WidgetOf(*Form1->Edit2), Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(ClipboardText(), "100");
  EXPECT_TRUE(errors_.empty());
}

TEST_F(ColourWorkTest, TheColourUnderTheMouseShowsWhileTheInfoWindowIsOpen) {
  Form1->Button1->Click();
  ClickView(10, 10);
  Move(Form1->Image3, 1000, 1000);
  EXPECT_EQ(Form2->Label9->Caption(), "Under the cursor: #33E8E8 at 1000, 1000");
  // Where the crosshair lines cross, the colour is the picture's own.
  Move(Form1->Image3, 1000, 1001);
  EXPECT_EQ(Form2->Label9->Caption(), "Under the cursor: #33E9E8 at 1000, 1001");
  Form2->Close();
  Move(Form1->Image3, 20, 20);
  EXPECT_EQ(Form2->Label9->Caption(), "Under the cursor: #33E9E8 at 1000, 1001");
}

TEST_F(ColourWorkTest, ArrowsMoveTheCrosshairAndEnterPicksThere) {
  Form1->Button1->Click();
  ClickView(1000, 1000);
  ASSERT_TRUE(Form1->Image3->Focused());
  Key(View(), Qt::Key_Right);
  Key(View(), Qt::Key_Right);
  Key(View(), Qt::Key_Return);
  EXPECT_EQ(MainChannelBoxes(), CubeChannels(1002, 1000));
  EXPECT_EQ(Form2->Label1->Caption(), "X = 1002");

  Key(View(), Qt::Key_Down, Qt::ShiftModifier);
  Key(View(), Qt::Key_Left, Qt::ShiftModifier);
  Key(View(), Qt::Key_Up);
  Key(View(), Qt::Key_Space);
  EXPECT_EQ(MainChannelBoxes(), CubeChannels(992, 1009));
  EXPECT_EQ(Form2->Label2->Caption(), "Y = 1009");
  EXPECT_TRUE(errors_.empty());
}

TEST_F(ColourWorkTest, TheCrosshairStaysInSightAndOnThePicture) {
  Form1->Button1->Click();
  // The client area shows picture columns 0..558 and rows 0..688 unscrolled.
  ClickView(555, 0);
  for (int i = 0; i < 10; ++i) {
    Key(View(), Qt::Key_Right);
  }
  Key(View(), Qt::Key_Up);
  Key(View(), Qt::Key_Return);
  EXPECT_EQ(MainChannelBoxes(), CubeChannels(565, 0));
  // Column 565 is the last one in the client area.
  EXPECT_EQ(Form1->HorzScrollBar().Position(), 136 + 565 - Form1->ClientWidth() + 1);
  EXPECT_EQ(Form1->VertScrollBar().Position(), 0);
}

TEST_F(ColourWorkTest, ZoomKeysStepThroughTheFiveLevels) {
  Form1->Button1->Click();
  ClickView(100, 100);
  const auto side = [] { return Form1->Image3->Picture().Bitmap()->Width(); };
  const struct {
    Qt::Key key;
    int side;
  } steps[] = {{Qt::Key_Minus, 3072}, {Qt::Key_Minus, 2048}, {Qt::Key_Minus, 1024},
               {Qt::Key_Minus, 409},  {Qt::Key_Minus, 409},  {Qt::Key_Equal, 1024},
               {Qt::Key_Plus, 2048},  {Qt::Key_0, 4096},     {Qt::Key_Equal, 4096}};
  for (const auto& [key, expected] : steps) {
    Key(View(), key, Qt::ControlModifier);
    EXPECT_EQ(side(), expected) << "after key " << key;
  }
  EXPECT_TRUE(errors_.empty());
}

TEST_F(ColourWorkTest, TabLeavesTheViewForTheControlAfterTheOneFocusedBefore) {
  Form1->Button1->Click();
  Form1->Edit2->SetFocus();
  ClickView(300, 300);
  ASSERT_TRUE(Form1->Image3->Focused());
  Key(View(), Qt::Key_Tab);
  EXPECT_TRUE(Form1->TrackBar1->Focused());

  Form1->Edit5->SetFocus();
  ClickView(300, 300);
  Key(View(), Qt::Key_Backtab, Qt::ShiftModifier);
  EXPECT_TRUE(Form1->Edit4->Focused());
  // Tabbing through the controls never lands on the view.
  for (int i = 0; i < 25; ++i) {
    Key(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_FALSE(Form1->Image3->Focused());
  }
}

struct GoToCase {
  const char* typed;
  int x, y;
};

void PrintTo(const GoToCase& c, std::ostream* out) {
  *out << c.typed;
}

class GoToColourTest : public ColourWorkTest, public testing::WithParamInterface<GoToCase> {};

TEST_P(GoToColourTest, PicksTheColoursPlaceOnTheCube) {
  const GoToCase& c = GetParam();
  Form1->Button1->Click();
  AnswerGoTo(c.typed);
  Key(WidgetOf(*Form1->Button1), Qt::Key_G, Qt::ControlModifier);
  ASSERT_TRUE(errors_.empty()) << errors_.front();
  EXPECT_EQ(MainChannelBoxes(), CubeChannels(c.x, c.y));
  EXPECT_EQ(Form2->Label1->Caption(), "X = " + std::to_string(c.x));
  EXPECT_EQ(Form2->Label2->Caption(), "Y = " + std::to_string(c.y));
  // The place is on screen: within the client area.
  const int left = Form1->HorzScrollBar().Position() - 136;
  const int top = Form1->VertScrollBar().Position();
  EXPECT_GE(c.x, left);
  EXPECT_LT(c.x, left + Form1->ClientWidth());
  EXPECT_GE(c.y, top);
  EXPECT_LT(c.y, top + Form1->ClientHeight());
  ProcessEvents();
  EXPECT_TRUE(Form1->Image3->Focused());
}

INSTANTIATE_TEST_SUITE_P(
    Forms, GoToColourTest,
    testing::Values(GoToCase{"#336699", 921, 870}, GoToCase{"336699", 921, 870},
                    GoToCase{"rgb(51, 102, 153)", 921, 870}, GoToCase{"51 102 153", 921, 870},
                    GoToCase{"#fff", 4095, 4095}, GoToCase{"0, 0, 0", 0, 0},
                    GoToCase{"hsv(210, 67%, 60%)", 665, 870}, GoToCase{"#336699ff", 921, 870},
                    GoToCase{"rgb(20% 40% 60%)", 921, 870},
                    GoToCase{"hsl(210, 50%, 40%)", 921, 870},
                    GoToCase{"color(srgb 0.2 0.4 0.6)", 921, 870},
                    GoToCase{"oklch(62.80% 0.2577 29.23)", 3840, 3840},
                    GoToCase{"  RebeccaPurple ", 1689, 1587}));

TEST_F(ColourWorkTest, GoToAsksWithTheFormsItReads) {
  Form1->Button1->Click();
  std::string caption;
  std::string prompt;
  AnswerNextDialog([&caption, &prompt](QDialog& dialog) {
    auto& input = dynamic_cast<QInputDialog&>(dialog);
    caption = input.windowTitle().toStdString();
    prompt = input.labelText().toStdString();
    input.reject();
  });
  Key(WidgetOf(*Form1->Button1), Qt::Key_G, Qt::ControlModifier);
  EXPECT_EQ(caption, "Go to a colour");
  EXPECT_EQ(prompt,
            "Colour as #RRGGBB, rgb(), hsl(), hwb(), lab(), lch(), oklab(), oklch(), "
            "color() or a CSS name:");
  EXPECT_TRUE(errors_.empty());
}

constexpr Qt::KeyboardModifiers kNearestKeys = Qt::ControlModifier | Qt::ShiftModifier;

struct GoToRefusalCase {
  const char* name;
  const char* typed;
  std::vector<std::string> errors;
  // Ctrl+G, or with kNearestKeys Ctrl+Shift+G.
  Qt::KeyboardModifiers keys = Qt::ControlModifier;
};

void PrintTo(const GoToRefusalCase& c, std::ostream* out) {
  *out << c.name;
}

class GoToRefusalTest : public ColourWorkTest,
                        public testing::WithParamInterface<GoToRefusalCase> {};

TEST_P(GoToRefusalTest, SaysWhyIfAtAllAndChangesNothing) {
  const GoToRefusalCase& c = GetParam();
  CubeWithoutItsOnlyPixelOf336699();
  const int horz = Form1->HorzScrollBar().Position();
  const int vert = Form1->VertScrollBar().Position();
  AnswerGoTo(c.typed);
  PressOnMainWindow(Qt::Key_G, c.keys);
  EXPECT_EQ(errors_, c.errors);
  EXPECT_EQ(Form1->Edit3->Text(), "7");
  EXPECT_EQ(Form1->HorzScrollBar().Position(), horz);
  EXPECT_EQ(Form1->VertScrollBar().Position(), vert);
  EXPECT_FALSE(Form2->Visible());
}

INSTANTIATE_TEST_SUITE_P(
    Refusals, GoToRefusalTest,
    testing::Values(
        GoToRefusalCase{"NotFound", "#336699", {"No pixel has the colour #336699."}},
        GoToRefusalCase{"Unreadable",
                        "purple-ish",
                        {"Not a colour: \"purple-ish\". Use #RRGGBB, rgb(), hsl(), hwb(), lab(), "
                         "lch(), oklab(), oklch(), color() or a CSS name."}},
        GoToRefusalCase{"HalfSeeThrough", "#33669980", {"Not an opaque colour: \"#33669980\""}},
        GoToRefusalCase{"Transparent", "transparent", {"Not an opaque colour: \"transparent\""}},
        GoToRefusalCase{"SeeThroughSpaceSyntax",
                        "rgb(51 102 153 / 0.5)",
                        {"Not an opaque colour: \"rgb(51 102 153 / 0.5)\""}},
        // Nothing typed is a change of mind, as Cancel is.
        GoToRefusalCase{"Empty", "", {}},
        GoToRefusalCase{"NearestUnreadable",
                        "rgb(1, 2)",
                        {"Not a colour: \"rgb(1, 2)\". Use #RRGGBB, rgb(), hsl(), hwb(), lab(), "
                         "lch(), oklab(), oklch(), color() or a CSS name."},
                        kNearestKeys},
        GoToRefusalCase{"NearestSeeThrough",
                        "oklch(70% 0.1 150 / 50%)",
                        {"Not an opaque colour: \"oklch(70% 0.1 150 / 50%)\""},
                        kNearestKeys},
        GoToRefusalCase{"NearestEmpty", "", {}, kNearestKeys}),
    [](const testing::TestParamInfo<GoToRefusalCase>& test) {
      return std::string(test.param.name);
    });

TEST_F(ColourWorkTest, CopyShadesFromAStripsMenuGivesBothStripsAsDrawn) {
  Form1->Button1->Click();
  ClickView(3840, 3840);  // red
  Form1->Edit1->SetText("9");
  Form1->Edit2->SetText("11");
  Form1->Button3->Click();
  // Later edits do not change what the strips show.
  Form1->Edit2->SetText("50");

  ChooseFromStripMenu(Form1->Image2, "Copy shades");
  // Lighten (255, 0, 0) by p: green and blue 0 + round(255 p / 100); darken: red 255 - round(...).
  EXPECT_EQ(Lines(ClipboardText()),
            (std::vector<std::string>{"lighter 9% #FF1717", "lighter 10% #FF1A1A",
                                      "darker 9% #E80000", "darker 10% #E50000"}));
  EXPECT_TRUE(errors_.empty());
  EXPECT_FALSE(Form1->Caption() != "Form1") << "a right-click on a strip must not scroll or pan";
}

// The CSS Color 4 readouts of a picked colour, and what each Copy button copies.
struct CssReadoutsCase {
  const char* name;
  int x, y;  // where the colour is on the cube
  const char* oklch;
  const char* oklab;
  const char* lab;
  const char* lch;
  const char* hwb;
};

void PrintTo(const CssReadoutsCase& c, std::ostream* out) {
  *out << c.name;
}

class CssReadoutsTest : public ColourWorkTest,
                        public testing::WithParamInterface<CssReadoutsCase> {};

TEST_P(CssReadoutsTest, APickShowsThemAndEachCopyButtonCopiesItsOwn) {
  const CssReadoutsCase& c = GetParam();
  Form1->Button1->Click();
  ClickView(c.x, c.y);
  const std::vector<std::pair<TButton*, std::string>> copied = {{Form2->Button7, c.oklch},
                                                                {Form2->Button8, c.oklab},
                                                                {Form2->Button9, c.lab},
                                                                {Form2->Button10, c.lch},
                                                                {Form2->Button11, c.hwb}};
  EXPECT_EQ(Form2->Edit12->Text(), c.oklch);
  EXPECT_EQ(Form2->Edit13->Text(), c.oklab);
  EXPECT_EQ(Form2->Edit14->Text(), c.lab);
  EXPECT_EQ(Form2->Edit15->Text(), c.lch);
  EXPECT_EQ(Form2->Edit16->Text(), c.hwb);
  for (TEdit* field : {Form2->Edit12, Form2->Edit13, Form2->Edit14, Form2->Edit15, Form2->Edit16}) {
    EXPECT_TRUE(field->ReadOnly());
  }
  for (const auto& [button, text] : copied) {
    SetClipboardText("before");
    button->Click();
    EXPECT_EQ(ClipboardText(), text) << button->Hint();
  }
  EXPECT_TRUE(errors_.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Colours, CssReadoutsTest,
    testing::Values(CssReadoutsCase{"Red", 3840, 3840, "oklch(62.80% 0.2577 29.23)",
                                    "oklab(62.80% 0.2249 0.1258)", "lab(54.29 80.80 69.89)",
                                    "lch(54.29 106.84 40.86)", "hwb(0 0% 0%)"},
                    // A grey has no hue.
                    CssReadoutsCase{"Grey", 128, 2176, "oklch(59.99% 0.0000 none)",
                                    "oklab(59.99% 0.0000 0.0000)", "lab(53.59 0.00 0.00)",
                                    "lch(53.59 0.00 none)", "hwb(none 50.2% 49.8%)"},
                    CssReadoutsCase{"White", 4095, 4095, "oklch(100.00% 0.0000 none)",
                                    "oklab(100.00% 0.0000 0.0000)", "lab(100.00 0.00 0.00)",
                                    "lch(100.00 0.00 none)", "hwb(none 100% 0%)"}),
    [](const testing::TestParamInfo<CssReadoutsCase>& test) {
      return std::string(test.param.name);
    });

TEST_F(ColourWorkTest, AColourOutsideSrgbIsPickedAsShownAndTheLastLineSaysSo) {
  Form1->Button1->Click();
  AnswerGoTo("  oklch(70% 0.4 150) ");
  PressOnMainWindow(Qt::Key_G, Qt::ControlModifier);
  ASSERT_TRUE(errors_.empty()) << errors_.front();
  const std::string shown = Form2->Edit8->Text();
  EXPECT_NE(shown, "#000000");
  EXPECT_EQ(Form2->Label12->Caption(), "oklch(70% 0.4 150) is outside sRGB: shown as " + shown);
  EXPECT_EQ(HexText(Form1->PickColor()), shown);

  // A colour within sRGB has nothing to say; nor has any other pick.
  AnswerGoTo("#336699");
  PressOnMainWindow(Qt::Key_G, Qt::ControlModifier);
  EXPECT_EQ(Form2->Label12->Caption(), "");
  AnswerGoTo("color(display-p3 0 1 0)");
  PressOnMainWindow(Qt::Key_G, Qt::ControlModifier);
  EXPECT_EQ(Form2->Label12->Caption(),
            "color(display-p3 0 1 0) is outside sRGB: shown as " + Form2->Edit8->Text());
  ClickView(300, 300);
  EXPECT_EQ(Form2->Label12->Caption(), "");
  EXPECT_TRUE(errors_.empty());
}

class GoToNearestTest : public ColourWorkTest {
protected:
  static void PressNearestKey() { PressOnMainWindow(Qt::Key_G, kNearestKeys); }
};

TEST_F(GoToNearestTest, AColourThereIsPickedWhereGoToFindsIt) {
  Form1->Button1->Click();
  std::string caption;
  AnswerNextDialog([&caption](QDialog& dialog) {
    auto& input = dynamic_cast<QInputDialog&>(dialog);
    caption = input.windowTitle().toStdString();
    input.setTextValue("rgb(51 102 153)");
    input.accept();
  });
  PressNearestKey();
  ASSERT_TRUE(errors_.empty()) << errors_.front();
  EXPECT_EQ(caption, "Go to the nearest colour");
  EXPECT_EQ(MainChannelBoxes(), CubeChannels(921, 870));
  EXPECT_EQ(Form2->Label1->Caption(), "X = 921");
  EXPECT_EQ(Form2->Label2->Caption(), "Y = 870");
  EXPECT_EQ(Form2->Label12->Caption(), "nearest to #336699: deltaE 0.0000");
  const int left = Form1->HorzScrollBar().Position() - 136;
  const int top = Form1->VertScrollBar().Position();
  EXPECT_GE(921, left);
  EXPECT_LT(921, left + Form1->ClientWidth());
  EXPECT_GE(870, top);
  EXPECT_LT(870, top + Form1->ClientHeight());
  ProcessEvents();
  EXPECT_TRUE(Form1->Image3->Focused());
}

TEST_F(GoToNearestTest, AColourNotThereGoesToTheNearestAndSaysHowNear) {
  CubeWithoutItsOnlyPixelOf336699();
  AnswerGoTo("#336699");
  PressNearestKey();
  ASSERT_TRUE(errors_.empty()) << errors_.front();
  const TColor picked = Form1->PickColor();
  const TColor asked = TColor::FromChannels(51, 102, 153);
  EXPECT_NE(picked, asked);
  EXPECT_NE(picked, clWhite);
  const double distance = DeltaEOk(OkLabOf(asked), OkLabOf(picked));
  EXPECT_GT(distance, 0);
  // One step in one channel is the least a cube colour can differ by.
  EXPECT_LT(distance, 0.01);
  EXPECT_EQ(Form2->Label12->Caption(), NearestColourText(asked, distance));
  EXPECT_EQ(Form2->Label12->Caption().rfind("nearest to #336699: deltaE 0.00", 0), 0u)
      << Form2->Label12->Caption();
  // A pick elsewhere clears the line.
  ClickView(300, 300);
  EXPECT_EQ(Form2->Label12->Caption(), "");
}

TEST_F(GoToNearestTest, AmongEquallyNearPixelsTheFirstInRowOrderIsPicked) {
  // White is now at (921, 870) as well as at (4095, 4095).
  CubeWithoutItsOnlyPixelOf336699();
  AnswerGoTo("white");
  PressNearestKey();
  ASSERT_TRUE(errors_.empty()) << errors_.front();
  EXPECT_EQ(Form2->Label1->Caption(), "X = 921");
  EXPECT_EQ(Form2->Label2->Caption(), "Y = 870");
  EXPECT_EQ(Form2->Label12->Caption(), "nearest to #FFFFFF: deltaE 0.0000");
}

struct ExportCase {
  const char* name;
  const char* type;     // the type chosen in the dialog, or none
  const char* chosen;   // the name typed into the dialog
  const char* written;  // the file that appears
  bool css;
};

void PrintTo(const ExportCase& c, std::ostream* out) {
  *out << c.name;
}

constexpr const char* kCss = "CSS custom properties (*.css)";

class ExportPaletteTest : public ColourWorkTest, public testing::WithParamInterface<ExportCase> {
protected:
  static void AnswerSaveDialog(const std::string& path, const std::string& type = "") {
    AnswerNextDialog([path, type](QDialog& dialog) {
      auto& files = dynamic_cast<QFileDialog&>(dialog);
      if (!type.empty()) {
        files.selectNameFilter(QString::fromStdString(type));
      }
      AcceptFileDialog(files, path);
    });
  }

  // The shades read back from a written file, one "lighter 9% #FF1717" per shade, whatever the
  // file's format.
  static std::vector<std::string> ShadesIn(const std::filesystem::path& file, bool css) {
    std::ifstream in(file);
    std::vector<std::string> shades;
    std::string line;
    if (!css) {
      std::getline(in, line);
      EXPECT_EQ(line, "GIMP Palette");
    }
    while (std::getline(in, line)) {
      if (css) {
        // "  --lighter-9: #FF1717;"
        const std::size_t name = line.find("--");
        const std::size_t colon = line.find(':', name);
        if (name == std::string::npos || colon == std::string::npos) {
          continue;
        }
        std::string shade = line.substr(name + 2, colon - name - 2);
        const std::size_t dash = shade.find('-');
        shade =
            shade.substr(0, dash) + " " + shade.substr(dash + 1) + "% " + line.substr(colon + 2, 7);
        EXPECT_EQ(line.back(), ';');
        shades.push_back(shade);
      } else if (!line.empty() && std::isdigit(static_cast<unsigned char>(line[0])) == 0 &&
                 line[0] != ' ') {
        EXPECT_TRUE(line.rfind("Name:", 0) == 0 || line[0] == '#') << line;
      } else {
        std::istringstream fields(line);
        int red = 0, green = 0, blue = 0;
        fields >> red >> green >> blue;
        std::string name;
        std::getline(fields >> std::ws, name);
        char hex[8];
        std::snprintf(hex, sizeof hex, "#%02X%02X%02X", red, green, blue);
        shades.push_back(name + " " + hex);
      }
    }
    return shades;
  }
};

TEST_P(ExportPaletteTest, WritesBothStripsAsAPaletteFile) {
  const ExportCase& c = GetParam();
  Form1->Button1->Click();
  ClickView(3840, 3840);  // red
  Form1->Edit1->SetText("9");
  Form1->Edit2->SetText("11");
  Form1->Button3->Click();
  AnswerSaveDialog((WorkDir() / c.chosen).string(), c.type);
  ChooseFromStripMenu(Form1->Image1, "Export palette...");
  ASSERT_TRUE(errors_.empty()) << errors_.front();
  ASSERT_TRUE(std::filesystem::exists(WorkDir() / c.written));
  EXPECT_EQ(ShadesIn(WorkDir() / c.written, c.css),
            (std::vector<std::string>{"lighter 9% #FF1717", "lighter 10% #FF1A1A",
                                      "darker 9% #E80000", "darker 10% #E50000"}));
}

INSTANTIATE_TEST_SUITE_P(
    Formats, ExportPaletteTest,
    testing::Values(ExportCase{"Gimp", "", "red.gpl", "red.gpl", false},
                    ExportCase{"NoExtensionIsGimp", "", "red", "red.gpl", false},
                    ExportCase{"Css", "", "red.css", "red.css", true},
                    ExportCase{"CssInCapitals", "", "RED.CSS", "RED.CSS", true},
                    // A name without an extension gets the chosen type's.
                    ExportCase{"NoExtensionCssChosen", kCss, "p4", "p4.css", true},
                    // A name's own extension is kept.
                    ExportCase{"GimpCssChosen", kCss, "p4.gpl", "p4.gpl", false}),
    [](const testing::TestParamInfo<ExportCase>& test) { return std::string(test.param.name); });

TEST_F(ExportPaletteTest, AnUnwritablePlaceSaysWhyAndWritesNothing) {
  Form1->Button3->Click();
  const std::filesystem::path target = WorkDir() / "missing" / "red.gpl";
  AnswerSaveDialog(target.string());
  ChooseFromStripMenu(Form1->Image1, "Export palette...");
  EXPECT_EQ(errors_, std::vector<std::string>{"Cannot create file \"" + target.string() +
                                              "\". No such file or directory."});
  EXPECT_FALSE(std::filesystem::exists(WorkDir() / "missing"));
}

TEST_F(ColourWorkTest, CopyShadesWithoutStripsSaysSo) {
  ChooseFromStripMenu(Form1->Image1, "Copy shades");
  EXPECT_EQ(errors_,
            std::vector<std::string>{"There are no shades yet: click \"Set Palette\" first."});
}

}  // namespace
