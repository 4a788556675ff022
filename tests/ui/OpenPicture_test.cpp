#include "tests/ui/WindowsFixture.h"

#include "tests/support/PictureFixtures.h"
#include "tests/support/WholeFile.h"
#include "tests/ui/TestPictures.h"
#include "toolkit/picturefile/PictureFile.h"
#include "ui/Startup.h"
#include "ui/Unit1.h"
#include "ui/Unit2.h"
#include "ui/Unit3.h"

#include <QFileDialog>

#include <filesystem>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace {

constexpr int kWidth = 1000;
constexpr int kHeight = 3000;

class OpenPictureTest : public ActiveWindowsTest {
protected:
  void SetUp() override {
    ActiveWindowsTest::SetUp();
    picture_ = WriteTestPng("tall.png", kWidth, kHeight);
  }

  // Ctrl+O in the main window, away from the edit boxes, which take keys of their own.
  static void PressCtrlO() { PressKeyOn(Form1->Button4, Qt::Key_O, Qt::ControlModifier); }

  // Generates the cube and leaves the view at 50 %, scrolled away from the corner.
  static void ViewTheCubeScrolled() {
    Form1->Button1->Click();
    Form1->Button7->Click();
    Form1->HorzScrollBar().SetPosition(700);
    Form1->VertScrollBar().SetPosition(400);
  }

  void ExpectPictureOpened(const std::string& name) {
    ASSERT_TRUE(errors_.empty()) << errors_.front();
    const std::unique_ptr<TBitmap> expected = TestPicture(kWidth, kHeight);
    ASSERT_NE(Form1->WorkBitmap(), nullptr);
    EXPECT_TRUE(SameBitmaps(*Form1->WorkBitmap(), *expected));
    // Shown at full size, scrolled to the top-left.
    ASSERT_TRUE(Form1->Image3->Picture().HasPixels());
    EXPECT_TRUE(SameBitmaps(*Form1->Image3->Picture().Bitmap(), *expected));
    EXPECT_EQ(Form1->Image3->BoundsRect(), (TRect{136, 0, 136 + kWidth, kHeight}));
    EXPECT_EQ(Form1->HorzScrollBar().Position(), 0);
    EXPECT_EQ(Form1->VertScrollBar().Position(), 0);
    EXPECT_EQ(Form1->Caption(), name + " - ShadeCube");
  }

  std::string picture_;
};

TEST_F(OpenPictureTest, CtrlOOpensTheChosenPictureAtFullSize) {
  ViewTheCubeScrolled();
  std::string filters;
  AnswerNextDialog([&](QDialog& dialog) {
    auto& files = dynamic_cast<QFileDialog&>(dialog);
    EXPECT_EQ(files.windowTitle(), "Open a picture");
    EXPECT_EQ(files.fileMode(), QFileDialog::ExistingFile);
    filters = files.nameFilters().join(";;").toStdString();
    AcceptFileDialog(dialog, picture_);
  });
  PressCtrlO();
  EXPECT_EQ(filters, PictureFileFilter() + ";;All files (*)");
  ExpectPictureOpened("tall.png");
}

TEST_F(OpenPictureTest, CancellingTheDialogChangesNothing) {
  ViewTheCubeScrolled();
  const std::unique_ptr<TBitmap> shown = CopyOf(*Form1->Image3->Picture().Bitmap());
  AnswerFileDialog("");
  PressCtrlO();
  EXPECT_TRUE(SameBitmaps(*Form1->Image3->Picture().Bitmap(), *shown));
  EXPECT_EQ(Form1->HorzScrollBar().Position(), 700);
  EXPECT_EQ(Form1->Caption(), "Form1");
  EXPECT_EQ(Form1->History().UndoSteps(), 1u);
  EXPECT_TRUE(errors_.empty());
}

struct DropCase {
  const char* name;
  TForm* (*window)();
};

void PrintTo(const DropCase& c, std::ostream* out) {
  *out << c.name;
}

class DropTest : public OpenPictureTest, public testing::WithParamInterface<DropCase> {};

TEST_P(DropTest, AFileDroppedOnAnyWindowOpensInTheMainWindow) {
  ViewTheCubeScrolled();
  TForm* window = GetParam().window();
  window->Show();
  // Only the first of several files opens.
  DropFiles(window, {picture_, WriteTestPng("other.png", 20, 10)});
  ExpectPictureOpened("tall.png");
}

INSTANTIATE_TEST_SUITE_P(Windows, DropTest,
                         testing::Values(DropCase{"MainWindow", []() -> TForm* { return Form1; }},
                                         DropCase{"ColourInfo", []() -> TForm* { return Form2; }},
                                         DropCase{"Navigator", []() -> TForm* { return Form3; }}),
                         CaseName<DropCase>);

TEST_F(OpenPictureTest, APathGivenAtStartUpOpensOnceTheWindowsExist) {
  OpenPictureAtStartUp(picture_);
  EXPECT_TRUE(Form1->Visible());
  ExpectPictureOpened("tall.png");
}

TEST_F(OpenPictureTest, APictureThatCannotOpenAtStartUpLeavesTheStartAsItIs) {
  const std::string missing = (WorkDir() / "missing.png").string();
  OpenPictureAtStartUp(missing);
  EXPECT_EQ(errors_, std::vector<std::string>{"Cannot open \"" + missing +
                                              "\": no such file or directory."});
  EXPECT_EQ(Form1->WorkBitmap(), nullptr);
  EXPECT_FALSE(Form1->Image3->Picture().HasPixels());
  EXPECT_EQ(Form1->Caption(), "Form1");
  EXPECT_FALSE(Form1->History().CanUndo());
}

// Every refusal shows its message and leaves the picture, the view, the caption and the
// history as they were.
struct RefusalCase {
  const char* name;
  std::string (*make)(const std::filesystem::path& dir);  // returns the file's full path
  std::string reason;                                     // after "Cannot open "<path>": "
};

void PrintTo(const RefusalCase& c, std::ostream* out) {
  *out << c.name;
}

class RefusalTest : public OpenPictureTest, public testing::WithParamInterface<RefusalCase> {};

TEST_P(RefusalTest, ShowsTheMessageAndKeepsEverything) {
  const RefusalCase& c = GetParam();
  // An opened picture, scanned once, zoomed and scrolled, with its name in the caption.
  Form1->OpenPicture(picture_);
  Form1->Edit1->SetText("0");
  Form1->Edit2->SetText("0");
  Form1->Edit3->SetText("3");
  Form1->Edit4->SetText("5");
  Form1->Edit5->SetText("2");
  Form1->Button4->Click();
  Form1->Button6->Click();
  Form1->VertScrollBar().SetPosition(1000);
  ASSERT_TRUE(errors_.empty()) << errors_.front();
  const std::unique_ptr<TBitmap> work = CopyOf(*Form1->WorkBitmap());
  const std::unique_ptr<TBitmap> shown = CopyOf(*Form1->Image3->Picture().Bitmap());
  const std::size_t steps = Form1->History().UndoSteps();

  const std::string file = c.make(WorkDir());
  AnswerFileDialog(file);
  PressCtrlO();

  const std::string expected = "Cannot open \"" + file + "\": " + c.reason;
  EXPECT_EQ(errors_, std::vector<std::string>{expected});
  EXPECT_TRUE(SameBitmaps(*Form1->WorkBitmap(), *work));
  EXPECT_TRUE(SameBitmaps(*Form1->Image3->Picture().Bitmap(), *shown));
  EXPECT_EQ(Form1->VertScrollBar().Position(), 1000);
  EXPECT_EQ(Form1->Caption(), "tall.png - ShadeCube");
  EXPECT_EQ(Form1->History().UndoSteps(), steps);
  // The history goes on from where it was: the scan is taken back first.
  Form1->Undo();
  EXPECT_TRUE(SameBitmaps(*Form1->WorkBitmap(), *TestPicture(kWidth, kHeight)));
}

std::string Truncated(const std::filesystem::path& dir) {
  const std::string whole = WriteTestPng(dir / "whole.png", 300, 200);
  const std::string bytes = ReadWholeFile(whole);
  return WriteFile(dir / "cut.png", bytes.substr(0, bytes.size() / 2));
}

std::string TooLarge(const std::filesystem::path& dir) {
  const Bytes start = MakePngStart(20000, 20000);
  return WriteFile(dir / "huge.png", std::string(start.begin(), start.end()));
}

INSTANTIATE_TEST_SUITE_P(
    Files, RefusalTest,
    testing::Values(RefusalCase{"Truncated", Truncated, "the file is truncated or damaged."},
                    RefusalCase{"TooLarge", TooLarge,
                                "the picture is too large: 20000 x 20000 pixels (at most "
                                "268435456)."},
                    RefusalCase{"NotAPicture",
                                [](const std::filesystem::path& dir) {
                                  return WriteFile(dir / "notes.png", "not a picture at all");
                                },
                                "not a picture in a format ShadeCube reads."}),
    CaseName<RefusalCase>);

}  // namespace
