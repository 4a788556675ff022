#include "tests/ui/WindowsFixture.h"

#include "toolkit/Button.h"
#include "ui/Unit1.h"

#include <filesystem>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

// What the main window's commands say without a picture: each refuses before it asks anything,
// says how to get a picture, and leaves the program as it was.

namespace {

struct NoPictureRefusalCase {
  const char* name;
  std::function<void()> command;
  std::string message;
};

void PrintTo(const NoPictureRefusalCase& c, std::ostream* out) {
  *out << c.name;
}

const std::string kNoPictureToScan =
    "There is no picture to scan yet: click \"Set BitMap\" first or open a picture (Ctrl+O).";
const std::string kNoPictureToSave =
    "There is no picture to save yet: click \"Set BitMap\" first or open a picture (Ctrl+O).";

class NoPictureRefusalTest : public ActiveWindowsTest,
                             public testing::WithParamInterface<NoPictureRefusalCase> {
public:
  // A key for the main window, pressed where no edit box takes it.
  static void PressKey(Qt::Key key, Qt::KeyboardModifiers modifiers) {
    PressKeyOn(Form1->Button4, key, modifiers);
  }
};

TEST_P(NoPictureRefusalTest, WithoutAPictureRefusesBeforeAskingAnything) {
  const NoPictureRefusalCase& c = GetParam();
  const DialogWatch dialogs;
  c.command();
  ProcessEvents();
  EXPECT_EQ(errors_, std::vector<std::string>{c.message});
  EXPECT_EQ(dialogs.Opened(), 0);
  EXPECT_EQ(Form1->WorkBitmap(), nullptr);
  EXPECT_EQ(Form1->Caption(), TForm1::kPlainCaption);
  EXPECT_TRUE(std::filesystem::is_empty(WorkDir()));
}

INSTANTIATE_TEST_SUITE_P(
    Commands, NoPictureRefusalTest,
    testing::Values(NoPictureRefusalCase{"Scan", [] { Form1->Button4->Click(); }, kNoPictureToScan},
                    NoPictureRefusalCase{"Save", [] { Form1->Button5->Click(); }, kNoPictureToSave},
                    NoPictureRefusalCase{"SaveAs",
                                         [] {
                                           NoPictureRefusalTest::PressKey(
                                               Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
                                         },
                                         kNoPictureToSave},
                    NoPictureRefusalCase{
                        "GoToColour",
                        [] { NoPictureRefusalTest::PressKey(Qt::Key_G, Qt::ControlModifier); },
                        kNoPictureToScan}),
    CaseName<NoPictureRefusalCase>);

}  // namespace
