#include "tests/ui/WindowsFixture.h"

#include "tests/ui/TestPictures.h"
#include "toolkit/picturefile/PictureFile.h"
#include "toolkit/qt/Widgets.h"
#include "ui/Unit1.h"

#include <QFileDialog>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>
#include <vector>

namespace {

std::string Head(const std::filesystem::path& file, std::size_t count) {
  std::ifstream in(file, std::ios::binary);
  std::string bytes(count, '\0');
  in.read(bytes.data(), static_cast<std::streamsize>(count));
  bytes.resize(static_cast<std::size_t>(in.gcount()));
  return bytes;
}

class SaveAsTest : public ActiveWindowsTest {
protected:
  static void PressCtrlShiftS() {
    PressKeyOn(Form1->Button4, Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
  }

  // An opened picture at 50 %, with the crosshair drawn over it.
  void ShowZoomedPictureWithCrosshair() {
    Form1->OpenPicture(WriteTestPng("wide.png", 600, 400));
    Form1->Button7->Click();
    Move(Form1->Image3, 100, 50);
    ASSERT_TRUE(errors_.empty()) << errors_.front();
  }
};

struct SaveAsCase {
  const char* name;
  const char* chosen;  // the type chosen in the dialog, or none
  const char* typed;   // in the dialog's name box, in the working directory
  const char* saved;   // the file written
  const char* signature;
};

void PrintTo(const SaveAsCase& c, std::ostream* out) {
  *out << c.name;
}

class SaveAsFormatTest : public SaveAsTest, public testing::WithParamInterface<SaveAsCase> {};

TEST_P(SaveAsFormatTest, WritesTheShownPictureWithoutTheCrosshairInTheNamesFormat) {
  const SaveAsCase& c = GetParam();
  ShowZoomedPictureWithCrosshair();
  // The picture as shown, zoom included, without the crosshair lines.
  const std::unique_ptr<TBitmap> expected = [] {
    auto picture = TestPicture(600, 400);
    auto zoomed = std::make_unique<TBitmap>(300, 200, TPixelFormat::pf24bit);
    TCanvas(*zoomed).StretchDraw(zoomed->BoundsRect(), *picture);
    return zoomed;
  }();
  std::string title;
  std::vector<std::string> filters;
  AnswerNextDialog([&](QDialog& dialog) {
    auto& files = dynamic_cast<QFileDialog&>(dialog);
    title = files.windowTitle().toStdString();
    for (const QString& filter : files.nameFilters()) {
      filters.push_back(filter.toStdString());
    }
    if (*c.chosen != '\0') {
      files.selectNameFilter(c.chosen);
    }
    AcceptFileDialog(dialog, (WorkDir() / c.typed).string());
  });
  PressCtrlShiftS();
  ASSERT_TRUE(errors_.empty()) << errors_.front();
  EXPECT_EQ(title, "Save the picture as");
  EXPECT_EQ(filters, (std::vector<std::string>{"PNG picture (*.png)", "BMP picture (*.bmp)"}));
  ASSERT_TRUE(std::filesystem::exists(c.saved));
  EXPECT_EQ(Head(c.saved, 2), std::string(c.signature, 2));
  EXPECT_TRUE(SameBitmaps(*ReadPictureFile(c.saved), *expected));
  // "save" is left alone.
  EXPECT_FALSE(std::filesystem::exists("pal.bmp"));
}

INSTANTIATE_TEST_SUITE_P(Names, SaveAsFormatTest,
                         testing::Values(SaveAsCase{"Png", "", "shown.png", "shown.png", "\x89P"},
                                         SaveAsCase{"Bmp", "", "shown.BMP", "shown.BMP", "BM"},
                                         // No extension: PNG, and the dialog names it so.
                                         SaveAsCase{"NoExtension", "", "shown", "shown.png",
                                                    "\x89P"},
                                         // Or the type chosen in the dialog.
                                         SaveAsCase{"NoExtensionBmpChosen", "BMP picture (*.bmp)",
                                                    "as4", "as4.bmp", "BM"},
                                         // A name's own extension is kept.
                                         SaveAsCase{"PngBmpChosen", "BMP picture (*.bmp)",
                                                    "as4.png", "as4.png", "\x89P"}),
                         CaseName<SaveAsCase>);

TEST_F(SaveAsTest, TheNextSaveAsOffersTheTypeSavedLast) {
  ShowZoomedPictureWithCrosshair();
  AnswerNextDialog([this](QDialog& dialog) {
    dynamic_cast<QFileDialog&>(dialog).selectNameFilter("BMP picture (*.bmp)");
    AcceptFileDialog(dialog, (WorkDir() / "as4").string());
  });
  PressCtrlShiftS();
  ASSERT_TRUE(errors_.empty()) << errors_.front();
  EXPECT_EQ(Head("as4.bmp", 2), "BM");
  // The offscreen platform gives the window the dialog closed over no keys until shown again.
  Form1->Show();
  ASSERT_TRUE(QTest::qWaitForWindowActive(WindowOf(*Form1)));
  std::string offered;
  std::string named;
  AnswerNextDialog([&offered, &named](QDialog& dialog) {
    auto& files = dynamic_cast<QFileDialog&>(dialog);
    offered = files.selectedNameFilter().toStdString();
    dialog.reject();
    const auto* box = files.findChild<QLineEdit*>("fileNameEdit");
    ASSERT_NE(box, nullptr);
    named = box->text().toStdString();
  });
  PressCtrlShiftS();
  EXPECT_EQ(offered, "BMP picture (*.bmp)");
  EXPECT_EQ(named, "as4.bmp");
}

TEST_F(SaveAsTest, AnotherExtensionIsRefusedAndNothingIsWritten) {
  ShowZoomedPictureWithCrosshair();
  const std::string file = (WorkDir() / "shown.jpg").string();
  AnswerFileDialog(file);
  PressCtrlShiftS();
  EXPECT_EQ(errors_, std::vector<std::string>{"Cannot save \"" + file +
                                              "\": ShadeCube saves PNG and BMP pictures, named "
                                              ".png or .bmp."});
  EXPECT_FALSE(std::filesystem::exists(file));
}

TEST_F(SaveAsTest, AFileThatCannotBeCreatedGivesTheSavesMessage) {
  ShowZoomedPictureWithCrosshair();
  const std::string file = (WorkDir() / "missing" / "shown.png").string();
  AnswerFileDialog(file);
  PressCtrlShiftS();
  EXPECT_EQ(errors_, std::vector<std::string>{"Cannot create file \"" + file +
                                              "\". No such file or directory."});
}

}  // namespace
