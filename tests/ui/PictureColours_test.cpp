#include "tests/support/PalettePrinter.h"
#include "tests/ui/TestPictures.h"
#include "tests/ui/WindowsFixture.h"
#include "toolkit/graphics/BmpFile.h"
#include "ui/Unit1.h"
#include "ui/Unit4.h"

#include <QDialog>
#include <QInputDialog>
#include <QString>

#include <filesystem>
#include <string>
#include <vector>

namespace {

const TColor kRed = ColourValue::FromChannels(255, 0, 0);
const TColor kBlue = ColourValue::FromChannels(0, 0, 255);
const TColor kWhite = ColourValue::FromChannels(255, 255, 255);

// A picture of 10 x 10 pixels: half red, 30 % blue, 20 % white, opened in the main window.
class PictureColoursTest : public ActiveWindowsTest {
protected:
  void SetUp() override {
    ActiveWindowsTest::SetUp();
    TBitmap picture(10, 10, TPixelFormat::pf24bit);
    for (int y = 0; y < 10; ++y) {
      for (int x = 0; x < 10; ++x) {
        picture.SetPixel(x, y, y < 5 ? kRed : y < 8 ? kBlue : kWhite);
      }
    }
    const std::string file = (WorkDir() / "three.bmp").string();
    WriteBmpFile(file, picture);
    Form1->OpenPicture(file);
    ProcessEvents();
    before_ = CopyOf(*Form1->WorkBitmap());
  }

  // Ctrl+Shift+E in the main window, answering the question with `answer`; the question's text
  // as it was asked.
  std::string AddMainColours(const std::string& answer) {
    std::string asked;
    AnswerNextDialog([&asked, answer](QDialog& dialog) {
      auto& input = dynamic_cast<QInputDialog&>(dialog);
      asked = input.textValue().toStdString();
      input.setTextValue(QString::fromStdString(answer));
      input.accept();
    });
    PressKeyOn(Form1->Button4, Qt::Key_E, Qt::ControlModifier | Qt::ShiftModifier);
    ProcessEvents();
    return asked;
  }

  std::unique_ptr<TBitmap> before_;
};

TEST_F(PictureColoursTest, CtrlShiftEAddsThePicturesColoursByTheirShare) {
  EXPECT_EQ(AddMainColours("3"), "8");
  ASSERT_TRUE(errors_.empty()) << errors_.front();
  EXPECT_EQ(Form4->Document().Swatches(),
            (std::vector<PaletteEntry>{
                {kRed, "50.0 % red"}, {kBlue, "30.0 % blue"}, {kWhite, "20.0 % white"}}));
  EXPECT_TRUE(Form4->Visible());
  EXPECT_EQ(Form4->Label3->Caption(), "3 distinct colours; mean deltaE OK 0.0000 with these 3");
  EXPECT_TRUE(SameBitmaps(*Form1->WorkBitmap(), *before_));
  // The palette took them as one change.
  Form4->Undo();
  EXPECT_TRUE(Form4->Document().Swatches().empty());
}

TEST_F(PictureColoursTest, FewerColoursThanAskedMergeTheNearestAndSayHowFarTheyAre) {
  AddMainColours("2");
  ASSERT_TRUE(errors_.empty()) << errors_.front();
  ASSERT_EQ(Form4->Document().Swatches().size(), 2U);
  // Red and white are nearer each other in OKLab than either is to blue.
  EXPECT_EQ(Form4->Document().Swatches()[0].name.substr(0, 7), "70.0 % ");
  EXPECT_EQ(Form4->Document().Swatches()[1], (PaletteEntry{kBlue, "30.0 % blue"}));
  const std::string status = Form4->Label3->Caption();
  EXPECT_EQ(status.rfind("3 distinct colours; mean deltaE OK ", 0), 0U) << status;
  EXPECT_EQ(status.find("0.0000"), std::string::npos) << status;
}

struct RefusedCount {
  const char* name;
  const char* answer;
  const char* message;
};

class PictureColoursRefusal : public PictureColoursTest,
                              public testing::WithParamInterface<RefusedCount> {};

TEST_P(PictureColoursRefusal, NamesTheRangeAndLeavesThePaletteAlone) {
  AddMainColours(GetParam().answer);
  EXPECT_EQ(errors_, (std::vector<std::string>{GetParam().message}));
  EXPECT_TRUE(Form4->Document().Swatches().empty());
  EXPECT_TRUE(SameBitmaps(*Form1->WorkBitmap(), *before_));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PictureColoursRefusal,
    testing::Values(RefusedCount{"One", "1", "A palette of a picture has 2 to 32 colours, not 1."},
                    RefusedCount{"ThirtyThree", "33",
                                 "A palette of a picture has 2 to 32 colours, not 33."},
                    RefusedCount{"NotANumber", "many", "'many' is not a valid integer value."}),
    CaseName<RefusedCount>);

TEST_F(ActiveWindowsTest, CtrlShiftEBeforeAnyPictureSaysSoBeforeAsking) {
  const DialogWatch dialogs;
  PressKeyOn(Form1->Button4, Qt::Key_E, Qt::ControlModifier | Qt::ShiftModifier);
  ProcessEvents();
  EXPECT_EQ(dialogs.Opened(), 0);
  EXPECT_EQ(errors_, (std::vector<std::string>{
                         "There is no picture to take colours from yet: click \"Set BitMap\" "
                         "first or open a picture (Ctrl+O)."}));
}

}  // namespace
