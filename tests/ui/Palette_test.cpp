#include "engine/ColourText.h"
#include "engine/CssColourParser.h"
#include "engine/GimpPalette.h"
#include "engine/PaletteFile.h"
#include "engine/ShadeRamp.h"
#include "tests/support/PaletteColours.h"
#include "tests/support/PalettePrinter.h"
#include "tests/support/SwatchFileBytes.h"
#include "tests/support/WholeFile.h"
#include "tests/ui/WindowsFixture.h"
#include "toolkit/Clipboard.h"
#include "toolkit/ErrorBoundary.h"
#include "toolkit/qt/Widgets.h"
#include "ui/Unit1.h"
#include "ui/Unit2.h"
#include "ui/Unit3.h"
#include "ui/Unit4.h"

#include <QApplication>
#include <QDialog>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QListView>
#include <QRegularExpression>
#include <QTest>

#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace fs = std::filesystem;

namespace {

const std::vector<PaletteEntry> kThree = {
    {ColourValue::FromChannels(255, 0, 0), "red"},
    {ColourValue::FromChannels(0, 0, 128), "navy"},
    {ColourValue::FromChannels(0, 128, 128), "teal"},
};

// The windows with the cube in the main window and the palette window open and active, its
// palette red, navy and teal.
class PaletteWindowTest : public ActiveWindowsTest {
protected:
  void SetUp() override {
    ActiveWindowsTest::SetUp();
    Form1->Button1->Click();
    Form4->AppendSwatches(kThree);
    OpenPalette();
  }

  static void OpenPalette() {
    Form4->Show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(WindowOf(*Form4)));
  }
  // A key pressed on the palette list, the keyboard with it.
  static void KeyOnPalette(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
    KeyOn(WidgetOf(*Form4->SwatchList1), key, modifiers);
  }
  static void KeyOn(QWidget* widget, Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
    widget->setFocus();
    QTest::keyClick(widget, key, modifiers);
    ProcessEvents();
  }
  static const std::vector<PaletteEntry>& Swatches() { return Form4->Document().Swatches(); }
  // The palette file as the next start reads it.
  std::vector<PaletteEntry> SavedSwatches() const {
    return ReadGimpPalette(ReadWholeFile(DataHome() / "shadecube" / "palette.gpl")).entries;
  }
  // The main window's pick, as its channel boxes show it.
  static std::string ChannelBoxes() {
    return Form1->Edit3->Text() + " " + Form1->Edit4->Text() + " " + Form1->Edit5->Text();
  }
};

TEST_F(PaletteWindowTest, CtrlPOpensThePaletteFromEveryWindow) {
  Form1->Button9->Click();                           // the navigator
  Press(Form1->Image3, TMouseButton::mbLeft, 3, 3);  // the colour-info window
  ProcessEvents();
  const struct {
    TForm* form;
    QWidget* control;
  } windows[] = {
      {Form1, WidgetOf(*Form1->Button4)},
      {Form2, WidgetOf(*Form2->Button1)},
      {Form3, WidgetOf(*Form3->CheckBox1)},
  };
  for (const auto& [form, control] : windows) {
    Form4->Hide();
    form->Show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(WindowOf(*form))) << form->Caption();
    KeyOn(control, Qt::Key_P, Qt::ControlModifier);
    EXPECT_TRUE(Form4->Visible()) << form->Caption();
  }
  EXPECT_EQ(Form4->Caption(), "Palette");
  EXPECT_TRUE(errors_.empty());
}

TEST_F(PaletteWindowTest, ItListsTheSwatchesAndThePicksNewestFirst) {
  EXPECT_EQ(Form4->SwatchList1->Items(), (std::vector<TSwatchItem>{{kThree[0].colour, "red"},
                                                                   {kThree[1].colour, "navy"},
                                                                   {kThree[2].colour, "teal"}}));
  Press(Form1->Image3, TMouseButton::mbLeft, 0, 0);
  const TColor first = Form1->PickColor();
  Press(Form1->Image3, TMouseButton::mbLeft, 300, 40);
  const TColor second = Form1->PickColor();
  ASSERT_NE(first, second);
  // The same colour again at the head is no new pick.
  Press(Form1->Image3, TMouseButton::mbLeft, 300, 40);
  ASSERT_EQ(Form4->SwatchList2->Count(), 2);
  EXPECT_EQ(Form4->SwatchList2->Items()[0].colour, second);
  EXPECT_EQ(Form4->SwatchList2->Items()[1].colour, first);
  EXPECT_EQ(Form4->Document().History()[0].colour, second);
}

TEST_F(PaletteWindowTest, PicksByKeysGoToColourAndTheDialogReachTheHistory) {
  Press(Form1->Image3, TMouseButton::mbLeft, 5, 5);
  Form1->Show();
  ASSERT_TRUE(QTest::qWaitForWindowActive(WindowOf(*Form1)));
  // Enter picks under the crosshair, moved one pixel on.
  KeyOn(WidgetOf(*Form1->Image3), Qt::Key_Right);
  KeyOn(WidgetOf(*Form1->Image3), Qt::Key_Return);
  ASSERT_EQ(Form4->Document().History().size(), 2U);
  EXPECT_EQ(Form4->Document().History()[0].colour, Form1->PickColor());
  EXPECT_NE(Form4->Document().History()[1].colour, Form1->PickColor());

  AnswerColourDialog(QColor(0x12, 0x34, 0x56));
  Form1->Button2->Click();
  ProcessEvents();
  EXPECT_EQ(HexText(Form4->Document().History()[0].colour), "#123456");
  EXPECT_TRUE(errors_.empty());
}

TEST_F(PaletteWindowTest, CtrlDAddsThePickFromTheMainAndTheColourInfoWindow) {
  Press(Form1->Image3, TMouseButton::mbLeft, 40, 7);
  const TColor pick = Form1->PickColor();
  PressKeyOn(Form1->Button4, Qt::Key_D, Qt::ControlModifier);
  ASSERT_EQ(Swatches().size(), 4U);
  EXPECT_EQ(Swatches()[3].colour, pick);
  EXPECT_FALSE(Swatches()[3].name.empty());
  Form2->Show();
  ASSERT_TRUE(QTest::qWaitForWindowActive(WindowOf(*Form2)));
  PressKeyOn(Form2->Button1, Qt::Key_D, Qt::ControlModifier);
  ASSERT_EQ(Swatches().size(), 5U);
  EXPECT_EQ(Swatches()[4].colour, pick);
  // The newest swatch is the selected one, and it is saved.
  EXPECT_EQ(Form4->SwatchList1->ItemIndex(), 4);
  EXPECT_EQ(SavedSwatches(), Swatches());
}

TEST_F(PaletteWindowTest, DeleteRemovesAndAltArrowsMoveTheSelectedSwatch) {
  Form4->SwatchList1->SetItemIndex(0);
  KeyOnPalette(Qt::Key_Down, Qt::AltModifier);
  EXPECT_EQ(ColoursOf(Swatches()),
            (std::vector{kThree[1].colour, kThree[0].colour, kThree[2].colour}));
  EXPECT_EQ(Form4->SwatchList1->ItemIndex(), 1);
  KeyOnPalette(Qt::Key_Down, Qt::AltModifier);
  KeyOnPalette(Qt::Key_Down, Qt::AltModifier);  // at the end: stays
  EXPECT_EQ(ColoursOf(Swatches()),
            (std::vector{kThree[1].colour, kThree[2].colour, kThree[0].colour}));
  EXPECT_EQ(Form4->SwatchList1->ItemIndex(), 2);
  KeyOnPalette(Qt::Key_Up, Qt::AltModifier);
  EXPECT_EQ(ColoursOf(Swatches()),
            (std::vector{kThree[1].colour, kThree[0].colour, kThree[2].colour}));
  KeyOnPalette(Qt::Key_Delete);
  EXPECT_EQ(ColoursOf(Swatches()), (std::vector{kThree[1].colour, kThree[2].colour}));
  EXPECT_EQ(Form4->SwatchList1->Count(), 2);
  EXPECT_EQ(SavedSwatches(), Swatches());
  EXPECT_TRUE(errors_.empty());
}

TEST_F(PaletteWindowTest, KeysWithNoSwatchSelectedSaySoAndChangeNothing) {
  Form4->SwatchList1->SetItemIndex(-1);
  for (const auto& [key, modifiers] :
       {std::pair{Qt::Key_Delete, Qt::KeyboardModifiers{}},
        std::pair{Qt::Key_Up, Qt::KeyboardModifiers{Qt::AltModifier}}}) {
    KeyOn(WidgetOf(*Form4->Button1), key, modifiers);
  }
  EXPECT_EQ(errors_, (std::vector<std::string>{"Select a swatch of the palette first.",
                                               "Select a swatch of the palette first."}));
  EXPECT_EQ(Swatches(), kThree);
}

TEST_F(PaletteWindowTest, F2RenamesTheSwatchInPlace) {
  Form4->SwatchList1->SetItemIndex(1);
  KeyOnPalette(Qt::Key_F2);
  auto* editor = WidgetOf(*Form4->SwatchList1)->findChild<QLineEdit*>();
  ASSERT_NE(editor, nullptr);
  editor->selectAll();
  QTest::keyClicks(editor, "Ink blue");
  QTest::keyClick(editor, Qt::Key_Return);
  ProcessEvents();
  EXPECT_EQ(Swatches()[1], (PaletteEntry{kThree[1].colour, "Ink blue"}));
  EXPECT_EQ(Form4->SwatchList1->Items()[1].name, "Ink blue");
  EXPECT_EQ(SavedSwatches(), Swatches());
}

TEST_F(PaletteWindowTest, CtrlZAndCtrlShiftZTakeBackAndRedoPaletteChangesOnly) {
  Form1->Button4->Click();  // a scan: a change of the picture, for the main window's undo
  ProcessEvents();
  const std::size_t pictureSteps = Form1->History().UndoSteps();
  Form4->SwatchList1->SetItemIndex(2);
  KeyOnPalette(Qt::Key_Delete);
  Form4->SwatchList1->SetItemIndex(0);
  KeyOnPalette(Qt::Key_Down, Qt::AltModifier);
  const std::vector<PaletteEntry> after = Swatches();

  KeyOnPalette(Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(ColoursOf(Swatches()), (std::vector{kThree[0].colour, kThree[1].colour}));
  KeyOnPalette(Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(Swatches(), kThree);
  EXPECT_EQ(SavedSwatches(), kThree);
  KeyOnPalette(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
  KeyOnPalette(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(Swatches(), after);
  EXPECT_EQ(Form1->History().UndoSteps(), pictureSteps);
  EXPECT_TRUE(errors_.empty());
}

TEST_F(PaletteWindowTest, EnterOrADoubleClickMakesTheSwatchThePick) {
  Form2->Show();
  Form4->Show();
  ASSERT_TRUE(QTest::qWaitForWindowActive(WindowOf(*Form4)));
  Form4->SwatchList1->SetItemIndex(2);
  KeyOnPalette(Qt::Key_Return);
  EXPECT_EQ(Form1->PickColor(), kThree[2].colour);
  EXPECT_EQ(ChannelBoxes(), "0 128 128");
  EXPECT_EQ(Form2->Edit8->Text(), "#008080");
  // The pick is a pick like any other: it heads the history.
  ASSERT_FALSE(Form4->Document().History().empty());
  EXPECT_EQ(Form4->Document().History()[0].colour, kThree[2].colour);
  // Shades drawn now are of the swatch.
  Form1->Button3->Click();
  EXPECT_TRUE(errors_.empty());
}

TEST_F(PaletteWindowTest, CtrlCCopiesTheSelectedSwatchAsHex) {
  Form4->SwatchList1->SetItemIndex(1);
  KeyOnPalette(Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(ClipboardText(), "#000080");
}

TEST_F(PaletteWindowTest, InsertAddsTheSelectedPickOfTheHistory) {
  Press(Form1->Image3, TMouseButton::mbLeft, 70, 70);
  const TColor pick = Form1->PickColor();
  OpenPalette();
  Form4->SwatchList2->SetItemIndex(0);
  KeyOn(WidgetOf(*Form4->SwatchList2), Qt::Key_Insert);
  ASSERT_EQ(Swatches().size(), 4U);
  EXPECT_EQ(Swatches()[3], Form4->Document().History()[0]);
  EXPECT_EQ(Swatches()[3].colour, pick);
  KeyOn(WidgetOf(*Form4->SwatchList2), Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(ClipboardText(), HexText(pick));
}

TEST_F(PaletteWindowTest, AddRampAddsElevenShadesOfThePickNamedAfterIt) {
  Form4->SwatchList1->SetItemIndex(1);
  KeyOnPalette(Qt::Key_Return);  // navy becomes the pick
  Form4->Button3->Click();
  ASSERT_EQ(Swatches().size(), 3U + 11U);
  const std::vector<PaletteEntry> ramp(Swatches().begin() + 3, Swatches().end());
  EXPECT_EQ(ramp, ShadeRamp(kThree[1].colour, "navy"));
  EXPECT_EQ(ramp.front().name, "navy-50");
  EXPECT_EQ(ramp.back().name, "navy-950");
  const auto sum = [](ColourValue c) { return c.Red() + c.Green() + c.Blue(); };
  EXPECT_GT(sum(ramp.front().colour), sum(ramp.back().colour));
  // One change: the whole ramp goes with one undo.
  KeyOnPalette(Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(Swatches(), kThree);
  EXPECT_TRUE(errors_.empty());
}

TEST_F(PaletteWindowTest, ThePaletteAndTheHistoryAreThereAfterARestart) {
  Press(Form1->Image3, TMouseButton::mbLeft, 12, 34);
  Press(Form1->Image3, TMouseButton::mbLeft, 56, 78);
  Form4->SwatchList1->SetItemIndex(0);
  KeyOnPalette(Qt::Key_Delete);
  const std::vector<PaletteEntry> swatches = Swatches();
  const std::vector<PaletteEntry> history = Form4->Document().History();
  ASSERT_EQ(history.size(), 2U);

  Restart();
  EXPECT_EQ(Form4->Document().Swatches(), swatches);
  EXPECT_EQ(Form4->Document().History(), history);
  EXPECT_EQ(Form4->SwatchList2->Count(), 2);
  // Restarted, there is nothing to undo.
  OpenPalette();
  KeyOnPalette(Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(Form4->Document().Swatches(), swatches);
  EXPECT_TRUE(errors_.empty());
}

// Picks in a row are written out once, when they pause; nothing of them is lost meanwhile.
TEST_F(PaletteWindowTest, TheHistoryIsWrittenOnceThePicksPause) {
  const fs::path file = DataHome() / "shadecube" / "history.gpl";
  Press(Form1->Image3, TMouseButton::mbLeft, 12, 34);
  Press(Form1->Image3, TMouseButton::mbLeft, 56, 78);
  EXPECT_TRUE(Form4->Timer1->Enabled());
  Form4->Timer1->Tick();
  EXPECT_FALSE(Form4->Timer1->Enabled());
  EXPECT_EQ(ReadGimpPalette(ReadWholeFile(file)).entries, Form4->Document().History());
  EXPECT_EQ(Form4->Document().History().size(), 2U);
  EXPECT_TRUE(errors_.empty());
}

TEST_F(PaletteWindowTest, ADamagedPaletteFileIsKeptAsideWithAMessageOnce) {
  const fs::path file = DataHome() / "shadecube" / "palette.gpl";
  std::ofstream(file, std::ios::binary | std::ios::trunc) << "GIMP Palette\n12 34\n";
  Restart();
  EXPECT_EQ(errors_, (std::vector<std::string>{"Cannot read \"" + file.string() +
                                               "\": line 2 is not a colour (red green blue "
                                               "name). It is kept as \"" +
                                               file.string() + ".bad\""}));
  EXPECT_TRUE(Form4->Document().Swatches().empty());
  EXPECT_EQ(ReadWholeFile(file.string() + ".bad"), "GIMP Palette\n12 34\n");
  errors_.clear();
  Restart();
  EXPECT_TRUE(errors_.empty());
}

TEST_F(PaletteWindowTest, ImportAddsTheSwatchesOfAFileByItsContent) {
  const fs::path file = WorkDir() / "theirs.txt";
  std::ofstream(file) << "$brand: #336699;\n$ink: rgb(1, 2, 3);\n";
  AnswerFileDialog(file.string());
  KeyOnPalette(Qt::Key_O, Qt::ControlModifier);
  ASSERT_EQ(Swatches().size(), 5U);
  EXPECT_EQ(Swatches()[3], (PaletteEntry{ColourValue::FromChannels(0x33, 0x66, 0x99), "brand"}));
  EXPECT_EQ(Swatches()[4], (PaletteEntry{ColourValue::FromChannels(1, 2, 3), "ink"}));
  EXPECT_EQ(Form4->Label3->Caption(), "Imported 2 swatches from theirs.txt");
  // One change: one undo takes the whole import back.
  OpenPalette();
  KeyOnPalette(Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(Swatches(), kThree);
}

struct RefusalCase {
  const char* name;
  std::string bytes;
  const char* reason;
};

class ImportRefusal : public PaletteWindowTest, public testing::WithParamInterface<RefusalCase> {};

TEST_P(ImportRefusal, NamesTheFileAndTheReasonAndKeepsThePalette) {
  const fs::path file = WorkDir() / "bad.pal";
  std::ofstream(file, std::ios::binary) << GetParam().bytes;
  AnswerFileDialog(file.string());
  Form4->Button1->Click();
  ProcessEvents();
  EXPECT_EQ(errors_, (std::vector<std::string>{ErrorMessageText("Cannot read \"" + file.string() +
                                                                "\": " + GetParam().reason)}));
  EXPECT_EQ(Swatches(), kThree);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ImportRefusal,
    testing::Values(RefusalCase{"Text", "just some words\n",
                                "not a palette file (.gpl, .ase, .aco, .css, .scss, .json)"},
                    // One colour block whose length runs past the end of the file.
                    RefusalCase{"CutAse",
                                swatch_bytes::AseHeader(1) + swatch_bytes::Word(1) +
                                    swatch_bytes::Long(99) + "xx",
                                "damaged block at offset 12"}),
    CaseName<RefusalCase>);

// What an exported file holds, read back by the test's own reading of each format, not the
// program's readers.
struct ExportCase {
  const char* name;
  const char* extension;
  std::function<void(const std::string& bytes)> check;
};

class Export : public PaletteWindowTest, public testing::WithParamInterface<ExportCase> {};

TEST_P(Export, WritesTheFormatItsNameEndsIn) {
  const fs::path file = WorkDir() / (std::string("mine") + GetParam().extension);
  AnswerFileDialog(file.string());
  KeyOnPalette(Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
  ASSERT_TRUE(errors_.empty()) << errors_.front();
  const std::string bytes = ReadWholeFile(file);
  GetParam().check(bytes);
  // And the program reads its own file back to the same swatches.
  EXPECT_EQ(ReadPalette(bytes).entries, kThree);
  EXPECT_EQ(Form4->Label3->Caption(), "Exported 3 swatches to " + file.filename().string());
}

// The text's lines that match pattern, their first capture each.
std::vector<std::string> Captures(const std::string& text, const char* pattern) {
  std::vector<std::string> found;
  QRegularExpressionMatchIterator match =
      QRegularExpression(pattern).globalMatch(QString::fromStdString(text));
  while (match.hasNext()) {
    found.push_back(match.next().captured(1).toStdString());
  }
  return found;
}

INSTANTIATE_TEST_SUITE_P(
    Formats, Export,
    testing::Values(
        ExportCase{"Gimp", ".gpl",
                   [](const std::string& bytes) {
                     EXPECT_EQ(bytes.rfind("GIMP Palette\n", 0), 0U);
                     EXPECT_EQ(Captures(bytes, R"((?m)^(\s*\d+\s+\d+\s+\d+\t\w+)$)"),
                               (std::vector<std::string>{"255   0   0\tred", "  0   0 128\tnavy",
                                                         "  0 128 128\tteal"}));
                   }},
        ExportCase{"Css", ".css",
                   [](const std::string& bytes) {
                     EXPECT_EQ(Captures(bytes, R"(--([a-z]+: #[0-9a-fA-F]{6});)"),
                               (std::vector<std::string>{"red: #FF0000", "navy: #000080",
                                                         "teal: #008080"}));
                   }},
        // Tailwind's theme by the name's double extension, each colour in oklch() that reads
        // back to the swatch's own.
        ExportCase{
            "Tailwind", ".tailwind.css",
            [](const std::string& bytes) {
              EXPECT_NE(bytes.find("@theme {"), std::string::npos);
              std::vector<std::string> swatches;
              for (const std::string& declaration :
                   Captures(bytes, R"(--color-([a-z]+: oklch\([^)]*\));)")) {
                const std::size_t colon = declaration.find(':');
                const std::optional<CssColour> colour =
                    ParseCssColour(declaration.substr(colon + 2));
                ASSERT_TRUE(colour.has_value()) << declaration;
                swatches.push_back(declaration.substr(0, colon) + " " + HexText(colour->colour));
              }
              EXPECT_EQ(swatches,
                        (std::vector<std::string>{"red #FF0000", "navy #000080", "teal #008080"}));
            }},
        ExportCase{"Scss", ".scss",
                   [](const std::string& bytes) {
                     EXPECT_EQ(Captures(bytes, R"(\$([a-z]+: #[0-9a-fA-F]{6});)"),
                               (std::vector<std::string>{"red: #FF0000", "navy: #000080",
                                                         "teal: #008080"}));
                   }},
        ExportCase{"Json", ".json",
                   [](const std::string& bytes) {
                     const QJsonArray array =
                         QJsonDocument::fromJson(QByteArray::fromStdString(bytes)).array();
                     std::vector<std::string> swatches;
                     for (const auto& value : array) {
                       swatches.push_back(value.toObject()["name"].toString().toStdString() + " " +
                                          value.toObject()["hex"].toString().toStdString());
                     }
                     EXPECT_EQ(swatches, (std::vector<std::string>{"red #FF0000", "navy #000080",
                                                                   "teal #008080"}));
                   }},
        ExportCase{"Ase", ".ase",
                   [](const std::string& bytes) {
                     using namespace swatch_bytes;
                     EXPECT_EQ(bytes.substr(0, 12), AseHeader(3));
                     // Each entry a colour block: its name in UTF-16, "RGB " and three floats.
                     for (const auto& [name, blue] :
                          {std::pair{"red", 0.0F}, std::pair{"navy", 128.0F / 255}}) {
                       const float red = std::string_view(name) == "red" ? 1.0F : 0.0F;
                       EXPECT_NE(
                           bytes.find(AseName(name) + "RGB " + Float(red) + Float(0) + Float(blue)),
                           std::string::npos)
                           << name;
                     }
                     EXPECT_EQ(bytes.substr(12, 2), Word(1));
                   }},
        ExportCase{"Aco", ".aco",
                   [](const std::string& bytes) {
                     using namespace swatch_bytes;
                     // Version 1 with three RGB colours, each channel times 257.
                     EXPECT_EQ(bytes.substr(0, 34), Word(1) + Word(3) +
                                                        AcoColour(0, 0xFFFF, 0, 0, 0) +
                                                        AcoColour(0, 0, 0, 0x8080, 0) +
                                                        AcoColour(0, 0, 0x8080, 0x8080, 0));
                     // Then version 2, with the names.
                     EXPECT_EQ(bytes.substr(34, 4), Word(2) + Word(3));
                     EXPECT_NE(bytes.find(AcoColour(0, 0, 0, 0x8080, 0) + AcoName("navy")),
                               std::string::npos);
                   }}),
    CaseName<ExportCase>);

TEST_F(PaletteWindowTest, ExportToANameOfNoPaletteFormatIsRefused) {
  const fs::path file = WorkDir() / "mine.txt";
  AnswerFileDialog(file.string());
  Form4->Button2->Click();
  ProcessEvents();
  EXPECT_EQ(errors_,
            (std::vector<std::string>{"Cannot write \"" + file.string() +
                                      "\": not a palette file name (.gpl, .ase, .aco, .css, "
                                      ".tailwind.css, .scss, .json)"}));
  EXPECT_FALSE(fs::exists(file));
}

}  // namespace
