/*
 * Checks the four windows against the tables that describe their controls. One test turns the live
 * widgets of each window into text and compares it with a stored listing, another matches widgets
 * to table rows by address and order, and the rest tie the rows to the help. The help checks
 * rebuild a line with HelpKeys and HelpLineText, then look for it in the text shown by F1, or find
 * the row's line by address in the window's help sections. A change to a place, caption, tooltip,
 * accessible text or focus order therefore has to be made in the stored listing too.
 */
#include "tests/ui/WindowsFixture.h"

#include "toolkit/Form.h"
#include "toolkit/qt/Widgets.h"
#include "ui/ControlTable.h"
#include "ui/Unit1.h"
#include "ui/Unit2.h"
#include "ui/Unit3.h"
#include "ui/Unit4.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QWidget>

#include <span>
#include <sstream>
#include <string>
#include <variant>

namespace {

// One line per control of a window, in the order the window made them: its kind, place,
// caption, tooltip, accessible name and description; then the controls in focus order.
std::string DescribeControls(const TForm& form) {
  // The result is compared as a whole, so the separators and line ends written here are part of
  // the stored listings.
  std::ostringstream out;
  // Takes direct children only, so that parts Qt builds inside a control, such as the viewport of
  // a list, are not listed as controls.
  const QList<QWidget*> controls =
      ContentOf(form)->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
  for (const QWidget* widget : controls) {
    // Stays empty for kinds not handled below, which is why sliders, lists and plain widgets
    // appear with [] in the listings.
    std::string caption;
    // qobject_cast gives null for a widget of another class, so the chain falls through until a
    // kind fits. QAbstractButton covers push buttons and check boxes alike.
    if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) {
      caption = button->text().toStdString();
    } else if (const auto* edit = qobject_cast<const QLineEdit*>(widget)) {
      caption = edit->text().toStdString();
    } else if (const auto* label = qobject_cast<const QLabel*>(widget)) {
      caption = label->text().toStdString();
    }
    // The geometry is relative to the content widget, so moving the window on the screen does not
    // change the listing.
    const QRect at = widget->geometry();
    // The class name comes from Qt's meta-object. A subclass that declares none of its own reports
    // its base, so a custom control can be listed as QWidget.
    out << widget->metaObject()->className() << " " << at.x() << "," << at.y() << " " << at.width()
        << "x" << at.height() << " [" << caption << "] tip[" << widget->toolTip().toStdString()
        << "] name[" << widget->accessibleName().toStdString() << "] description["
        << widget->accessibleDescription().toStdString() << "]\n";
  }
  out << "focus:";
  const QWidget* window = WindowOf(form);
  // The focus chain is a ring, so the walk ends on coming back to the window it began with.
  for (const QWidget* next = window->nextInFocusChain(); next != window;
       next = next->nextInFocusChain()) {
    // The chain also holds widgets that are not direct children of the content, and controls that
    // Tab skips, such as labels; both are left out. Testing the bit also accepts wider policies
    // that include Tab.
    if (controls.contains(next) && (next->focusPolicy() & Qt::TabFocus) != 0) {
      // Writes the control's position in the listing above, counted from 0. In the main window 16
      // comes before 13, 14 and 15, so Tab reaches Scan before the red, green and blue boxes.
      out << " " << controls.indexOf(next);
    }
  }
  out << "\n";
  return out.str();
}

// Each window's controls as they were before the windows described them in tables.
constexpr const char* kMainWindowControls =
    "QWidget 8,88 50x100 [] tip[] name[Lighter shades] description[]\n"
    "QWidget 64,88 50x100 [] tip[] name[Darker shades] description[]\n"
    "QWidget 136,0 4096x4096 [] tip[] name[Colour cube view] description[A left press picks the "
    "colour under the pointer; after a pick the arrow keys move the crosshair and Enter picks "
    "under it]\n"
    "QWidget 0,376 25x313 [] tip[] name[Progress] description[]\n"
    "QLabel 32,432 29x15 [Time] tip[] name[Elapsed time: Time] description[]\n"
    "QWidget 32,536 17x150 [] tip[] name[Swatch] description[]\n"
    "QPushButton 8,8 75x25 [Set BitMap] tip[Fills the view with the colour cube: every 24-bit "
    "colour once] name[] description[]\n"
    "QPushButton 8,32 75x25 [Button2] tip[Opens the colour dialog; the colour chosen there becomes "
    "the picked colour] name[Choose colour] description[Shown as \"Button2\". Opens the colour "
    "dialog; the colour chosen there becomes the picked colour]\n"
    "QPushButton 8,56 75x25 [Set Palette] tip[Draws the picked colour's lighter and darker shades, "
    "from the first percentage box to the second] name[] description[]\n"
    "QLineEdit 8,192 65x21 [0] tip[] name[Start percentage] description[]\n"
    "QLineEdit 8,216 65x21 [100] tip[] name[End percentage] description[]\n"
    "QSlider 0,248 121x45 [] tip[] name[Start percentage] description[Sets the start percentage "
    "and redraws the shades]\n"
    "QSlider 0,296 121x45 [] tip[] name[End percentage] description[Sets the end percentage and "
    "redraws the shades]\n"
    "QLineEdit 8,344 33x21 [0] tip[] name[Red] description[]\n"
    "QLineEdit 48,344 33x21 [0] tip[] name[Green] description[]\n"
    "QLineEdit 88,344 33x21 [0] tip[] name[Blue] description[]\n"
    "QPushButton 32,376 75x25 [Scan] tip[Turns white every pixel that is a shade of the colour in "
    "the red, green and blue boxes, over the percentage range] name[] description[]\n"
    "QPushButton 32,400 75x25 [save] tip[Saves the picture as shown to pal.bmp in the current "
    "directory] name[] description[]\n"
    "QPushButton 32,456 33x25 [75%] tip[Shows the picture at 75 %] name[Zoom to 75%] "
    "description[]\n"
    "QPushButton 64,456 33x25 [100%] tip[Shows the picture at full size] name[Zoom to 100%] "
    "description[]\n"
    "QPushButton 32,480 33x25 [50%] tip[Shows the picture at 50 %] name[Zoom to 50%] "
    "description[]\n"
    "QPushButton 64,480 33x25 [25%] tip[Shows the picture at 25 %] name[Zoom to 25%] "
    "description[]\n"
    "QPushButton 32,504 33x25 [10%] tip[Shows the picture at 10 %] name[Zoom to 10%] "
    "description[]\n"
    "QPushButton 56,544 33x25 [Set] tip[Copies the lighter strip into the swatch] name[Set swatch] "
    "description[Shown as \"Set\". Copies the lighter strip into the swatch]\n"
    "QPushButton 56,568 33x25 [Clc] tip[Clears the swatch] name[Clear swatch] description[Shown as "
    "\"Clc\". Clears the swatch]\n"
    "QPushButton 56,616 65x25 [Навагатор] tip[Opens the navigator: the whole picture small, to "
    "jump to any part of it] name[Navigator] description[Shown as \"Навагатор\". Opens the "
    "navigator: the whole picture small, to jump to any part of it]\n"
    "focus: 6 7 8 9 10 11 12 16 13 14 15 17 18 20 21 23 24 22 19 25\n";
constexpr const char* kColourInfoControls =
    "QLabel 24,8 33x13 [Label1] tip[] name[] description[]\n"
    "QLabel 64,8 33x13 [Label2] tip[] name[] description[]\n"
    "QLabel 66,28 11x15 [R] tip[] name[] description[]\n"
    "QLabel 67,58 11x15 [G] tip[] name[] description[]\n"
    "QLabel 66,90 10x15 [B] tip[] name[] description[]\n"
    "QLineEdit 16,24 41x21 [0] tip[] name[Red] description[]\n"
    "QLineEdit 16,56 41x21 [0] tip[] name[Green] description[]\n"
    "QLineEdit 16,88 41x21 [0] tip[] name[Blue] description[Also byte 0 of the number split into "
    "bytes]\n"
    "QLineEdit 88,24 41x21 [Edit1] tip[] name[Byte 1] description[]\n"
    "QLineEdit 88,56 41x21 [Edit2] tip[] name[Byte 2] description[]\n"
    "QLineEdit 88,88 41x21 [Edit3] tip[] name[Byte 3] description[]\n"
    "QLineEdit 160,56 121x21 [1000] tip[] name[Number] description[]\n"
    "QPushButton 160,88 75x25 [Button1] tip[Splits the number beside it into its four bytes, low "
    "byte first] name[Split into bytes] description[Shown as \"Button1\". Splits the number beside "
    "it into its four bytes, low byte first]\n"
    "QPushButton 240,88 75x25 [start] tip[Runs the progress bar from 1 up to the number beside it] "
    "name[Run progress bar] description[Shown as \"start\". Runs the progress bar from 1 up to the "
    "number beside it]\n"
    "QWidget 136,16 265x25 [] tip[] name[Progress run] description[]\n"
    "QLineEdit 16,120 145x21 [#000000] tip[] name[Hex] description[]\n"
    "QPushButton 168,118 50x25 [Copy] tip[Copies the colour as #RRGGBB] name[Copy hex] "
    "description[]\n"
    "QLineEdit 16,148 145x21 [rgb(0, 0, 0)] tip[] name[RGB] description[]\n"
    "QPushButton 168,146 50x25 [Copy] tip[Copies the colour as rgb(r, g, b)] name[Copy RGB] "
    "description[]\n"
    "QLineEdit 16,176 145x21 [hsl(0, 0%, 0%)] tip[] name[HSL] description[]\n"
    "QPushButton 168,174 50x25 [Copy] tip[Copies the colour as hsl(h, s%, l%)] name[Copy HSL] "
    "description[]\n"
    "QLineEdit 16,204 145x21 [hsv(0, 0%, 0%)] tip[] name[HSV] description[]\n"
    "QPushButton 168,202 50x25 [Copy] tip[Copies the colour as hsv(h, s%, v%)] name[Copy HSV] "
    "description[]\n"
    "QLabel 232,124 112x13 [On white: 21.00:1 AAA] tip[] name[] description[]\n"
    "QLabel 232,152 80x13 [On black: 1.00:1] tip[] name[] description[]\n"
    "QLabel 16,376 101x13 [Nearest name: black] tip[] name[] description[]\n"
    "QLabel 16,396 6x12 [] tip[] name[] description[]\n"
    "QLabel 16,416 6x12 [] tip[] name[] description[]\n"
    "QLabel 16,436 6x12 [] tip[] name[] description[]\n"
    "QLineEdit 16,232 185x21 [oklch(0.00% 0.0000 none)] tip[] name[OKLCH] description[]\n"
    "QPushButton 208,230 50x25 [Copy] tip[Copies the colour as oklch(L% C H)] name[Copy OKLCH] "
    "description[]\n"
    "QLineEdit 16,260 185x21 [oklab(0.00% 0.0000 0.0000)] tip[] name[OKLab] description[]\n"
    "QPushButton 208,258 50x25 [Copy] tip[Copies the colour as oklab(L% a b)] name[Copy OKLab] "
    "description[]\n"
    "QLineEdit 16,288 185x21 [lab(0.00 0.00 0.00)] tip[] name[Lab] description[]\n"
    "QPushButton 208,286 50x25 [Copy] tip[Copies the colour as lab(L a b)] name[Copy Lab] "
    "description[]\n"
    "QLineEdit 16,316 185x21 [lch(0.00 0.00 none)] tip[] name[LCh] description[]\n"
    "QPushButton 208,314 50x25 [Copy] tip[Copies the colour as lch(L C H)] name[Copy LCh] "
    "description[]\n"
    "QLineEdit 16,344 185x21 [hwb(none 0% 100%)] tip[] name[HWB] description[]\n"
    "QPushButton 208,342 50x25 [Copy] tip[Copies the colour as hwb(h w% b%)] name[Copy HWB] "
    "description[]\n"
    "QLabel 16,456 6x12 [] tip[] name[] description[]\n"
    "QLabel 232,180 6x12 [] tip[] name[] description[]\n"
    "QLabel 229,202 6x12 [] tip[The picked colour as normal text on the background colour] "
    "name[Background sample, normal text] description[]\n"
    "QLabel 265,198 6x12 [] tip[The picked colour as large bold text on the background colour] "
    "name[Background sample, large text] description[]\n"
    "focus: 5 6 7 8 9 10 12 11 13 15 16 17 18 19 20 21 22 29 30 31 32 33 34 35 36 37 38\n";
// The thumbnail, 0, is missing from the focus line because Tab does not stop there. toStdString
// gives UTF-8, so the Cyrillic caption matches as long as this source is read as UTF-8.
constexpr const char* kNavigatorControls =
    "QWidget 0,0 409x409 [] tip[] name[Thumbnail] description[The whole picture small, with a red "
    "frame around the part the main window shows; a click shows that part]\n"
    "QCheckBox 1,414 57x25 [In Win] tip[] name[In window] description[Shown as \"In Win\". Changes "
    "nothing]\n"
    "QCheckBox 61,418 65x17 [Out Win] tip[] name[Out of window] description[Shown as \"Out Win\". "
    "Changes nothing]\n"
    "QCheckBox 128,416 65x17 [Поверх] tip[] name[Keep on top] description[Shown as \"Поверх\". "
    "Keeps the navigator above other windows]\n"
    "focus: 1 2 3\n";
// The focus line leaves out 0, 5 and 7, the labels, so Tab goes from the palette list through the
// three buttons to the recent picks.
constexpr const char* kPaletteControls =
    "QLabel 8,8 35x13 [Palette] tip[] name[] description[]\n"
    "QListView 8,26 240x250 [] tip[] name[Palette] description[The swatches kept; F2 renames, "
    "Delete removes, Alt+Up and Alt+Down move]\n"
    "QPushButton 256,26 80x25 [Import...] tip[Adds the swatches of a palette file] name[] "
    "description[]\n"
    "QPushButton 256,56 80x25 [Export...] tip[Saves the palette as a palette file] name[] "
    "description[]\n"
    "QPushButton 256,86 80x25 [Add ramp] tip[Adds eleven shades of the picked colour, light to "
    "dark, named as the web names them] name[] description[]\n"
    "QLabel 8,284 63x13 [Recent picks] tip[] name[] description[]\n"
    "QListView 8,302 240x170 [] tip[] name[Recent picks] description[The last 50 picked colours, "
    "newest first; Insert adds one to the palette]\n"
    "QLabel 8,478 6x12 [] tip[] name[] description[]\n"
    "focus: 1 2 3 4 6\n";

TEST_F(WindowsTest, EveryControlKeepsItsPlaceCaptionTooltipNamesAndFocusOrder) {
  // Pointers to the common base class let one function describe four windows of different types.
  const struct {
    const TForm* form;
    const char* controls;
  } windows[] = {
      {Form1, kMainWindowControls},
      {Form2, kColourInfoControls},
      {Form3, kNavigatorControls},
      {Form4, kPaletteControls},
  };
  for (const auto& [form, controls] : windows) {
    // A mismatch does not stop the loop, so one run reports every window that differs, each under
    // its caption.
    EXPECT_EQ(DescribeControls(*form), controls) << form->Caption();
  }
}

// The widgets on a window are those of its table's rows, one for one, in the rows' order.
template <class Form>
void ExpectControlsAreTheTable(const Form& form, std::span<const TControlRow<Form>> rows) {
  const QWidget* content = ContentOf(form);
  const QList<QWidget*> controls = content->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
  // Must hold before the loop, which uses the index of a row to reach into the list of widgets.
  ASSERT_EQ(static_cast<std::size_t>(controls.size()), rows.size()) << form.Caption();
  for (std::size_t i = 0; i < rows.size(); ++i) {
    // A row's control is a variant of member pointers of different types, so the generic lambda is
    // compiled for each kind and reads that member from the form.
    std::visit(
        [&](auto slot) {
          // An assertion inside the lambda leaves just the lambda, so one missing control does not
          // keep the later rows from being checked.
          ASSERT_NE(form.*slot, nullptr) << form.Caption() << " row " << i;
          // Compares addresses: the widget in this position must be the one the row's member
          // holds, so two equal controls that changed places would still fail.
          EXPECT_EQ(WidgetOf(*(form.*slot)), controls[static_cast<qsizetype>(i)])
              << form.Caption() << " row " << i;
        },
        rows[i].control);
  }
}

TEST_F(WindowsTest, EachWindowHasExactlyTheControlsOfItsTable) {
  // Each live window is checked against the table of its own class.
  ExpectControlsAreTheTable(*Form1, TForm1::Controls());
  ExpectControlsAreTheTable(*Form2, TForm2::Controls());
  ExpectControlsAreTheTable(*Form3, TForm3::Controls());
  ExpectControlsAreTheTable(*Form4, TForm4::Controls());
}

// The text F1 shows; empty if the help did not open.
std::string ShownHelp() {
  // The help is looked up by its title among the application's top-level windows, so a change to
  // that title makes this return an empty string.
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (window->windowTitle() == "ShadeCube help") {
      if (const auto* label = window->findChild<QLabel*>()) {
        return label->text().toStdString();
      }
    }
  }
  // The caller asserts that the text is not empty, so help that did not open is reported there
  // rather than once for each button.
  return {};
}

// Every button says what it does three ways: a tooltip, a name for screen readers and a line in
// the help F1 shows, which names it by its caption.
template <class Form>
void ExpectEveryButtonDescribed(std::span<const TControlRow<Form>> rows, const std::string& help) {
  // Counted so that a table in which no row is recognised as a button fails, instead of passing
  // with nothing checked.
  int buttons = 0;
  for (const TControlRow<Form>& row : rows) {
    // The type held by the variant tells what kind of control the row makes; rows for other kinds
    // are skipped.
    if (!std::holds_alternative<TButton * Form::*>(row.control)) {
      continue;
    }
    ++buttons;
    // Checked first because building a std::string from a null pointer is undefined.
    ASSERT_NE(row.caption, nullptr);
    const std::string caption = row.caption;
    EXPECT_NE(row.hint, nullptr) << caption;
    // A button may go without a name of its own if it has a caption: "Set BitMap" has none, while
    // "Button2" is named "Choose colour".
    EXPECT_TRUE(row.name != nullptr || !caption.empty()) << caption;
    // The help line is dereferenced below, so a missing one ends the check of this table; the
    // caller still goes on to the next.
    ASSERT_NE(row.help, nullptr) << caption;
    EXPECT_NE(HelpKeys(*row.help, rows).find(caption), std::string::npos) << caption;
    // Rebuilds the whole line, keys, padding and text, so the shown help has to match the table in
    // layout as well as in wording.
    EXPECT_NE(help.find(HelpLineText(HelpKeys(*row.help, rows), row.help->does)), std::string::npos)
        << caption;
  }
  EXPECT_GT(buttons, 0);
}

TEST_F(ActiveWindowsTest, EveryButtonHasATooltipANameAndAHelpLine) {
  // One help text serves all the calls below, so it is opened once, from the main window.
  PressKeyOn(Form1->Button4, Qt::Key_F1);
  const std::string help = ShownHelp();
  ASSERT_FALSE(help.empty());
  ExpectEveryButtonDescribed(TForm1::Controls(), help);
  ExpectEveryButtonDescribed(TForm2::Controls(), help);
  // Form3 is not asked: its listing has a thumbnail and three check boxes but no push button, and
  // the check wants at least one TButton.
  ExpectEveryButtonDescribed(TForm4::Controls(), help);
}

// Every help line a row refers to stands in its window's help, and says what it does.
template <class Form>
void ExpectHelpLinesInTheWindowsHelp(std::span<const TControlRow<Form>> rows,
                                     std::span<const THelpSection> sections) {
  for (const TControlRow<Form>& row : rows) {
    // A row may do without a help line; what is checked is that a line it does refer to can be
    // found.
    if (row.help == nullptr) {
      continue;
    }
    bool found = false;
    for (const THelpSection& section : sections) {
      for (const THelpLine& line : section.lines) {
        // Compares addresses, so a line with the same words elsewhere does not count. The loops
        // must go by reference, since a copied line would have another address.
        found = found || &line == row.help;
      }
    }
    // Names the row by its caption, or by its accessible name where it has no caption.
    EXPECT_TRUE(found) << (row.caption != nullptr ? row.caption : row.name);
    // Keys left empty would put a description in the help with nothing to say what it belongs to.
    EXPECT_FALSE(HelpKeys(*row.help, rows).empty());
  }
}

// Needs no fixture, because the tables and help sections are static and can be read without making
// a window.
TEST(ControlTables, EveryRowsHelpLineIsInItsWindowsHelp) {
  ExpectHelpLinesInTheWindowsHelp(TForm1::Controls(), TForm1::HelpSections());
  ExpectHelpLinesInTheWindowsHelp(TForm2::Controls(), TForm2::HelpSections());
  ExpectHelpLinesInTheWindowsHelp(TForm3::Controls(), TForm3::HelpSections());
  ExpectHelpLinesInTheWindowsHelp(TForm4::Controls(), TForm4::HelpSections());
}

// The keys stand in a column of their own, counted in characters, not bytes; what they do goes
// on below it.
TEST(ControlTables, AHelpLineSetsTheKeysInTheirColumn) {
  // Two spaces, the keys padded to 22 characters and one more space put the description after 25
  // characters. "Press on the thumbnail" fills the 22 exactly. The 28 characters of "Longer than
  // the keys' column" are not cut but followed by a single space. "Поверх" has 6 characters in 12
  // bytes, so padding by bytes would set its text 6 places too far left. After a line break the
  // text is indented by the same 25 spaces.
  const struct {
    const char* keys;
    const char* does;
    const char* line;
  } cases[] = {
      {"F1", "this help", "  F1                     this help"},
      {"Поверх", "keep on top", "  Поверх                 keep on top"},
      {"Press on the thumbnail", "show it", "  Press on the thumbnail show it"},
      {"Longer than the keys' column", "x", "  Longer than the keys' column x"},
      {"Bars", "set them\n(or not)",
       "  Bars                   set them\n                         (or not)"},
  };
  // The comparison is exact, so a space too many or too few fails, and the keys in the message
  // tell which case it was.
  for (const auto& [keys, does, line] : cases) {
    EXPECT_EQ(HelpLineText(keys, does), line) << keys;
  }
}

}  // namespace
