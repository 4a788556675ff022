#include "tests/ui/WindowsFixture.h"

#include "engine/ColourText.h"
#include "engine/ConfusableScan.h"
#include "engine/SimulatedView.h"
#include "engine/VisionDeficiency.h"
#include "tests/support/BmpReader.h"
#include "tests/support/VisionViewPrinter.h"
#include "tests/ui/TestPictures.h"
#include "toolkit/qt/Widgets.h"
#include "ui/Unit1.h"
#include "ui/Unit2.h"
#include "ui/Unit3.h"

#include <QInputDialog>
#include <QTest>
#include <QWidget>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

// The colour-vision views in the main window: the keys, what the view shows and what keeps to
// the true colours, and the two changes that work with the view.

namespace {

const VisionView kDeutan{VisionType::Deutan, 10};

// The cube's colour at (x, y), written out independently of the program.
TColor CubeColour(int x, int y) {
  return TColor::FromChannels(static_cast<std::uint8_t>(16 * (y / 256) + x / 256),
                              static_cast<std::uint8_t>(y % 256),
                              static_cast<std::uint8_t>(x % 256));
}

// A pixel read from a saved file.
TColor SavedColour(const independent::Rgb& pixel) {
  return TColor::FromChannels(static_cast<std::uint8_t>(pixel.red),
                              static_cast<std::uint8_t>(pixel.green),
                              static_cast<std::uint8_t>(pixel.blue));
}

// The picture as the view shows it, worked out by the engine's plain reference.
std::unique_ptr<TBitmap> SimulatedCopy(const TBitmap& picture, const VisionView& vision) {
  std::unique_ptr<TBitmap> copy = CopyOf(picture);
  SimulateViewReference(*copy, *copy, vision, [](std::int32_t /*done*/) {});
  return copy;
}

class VisionViewsTest : public ActiveWindowsTest {
protected:
  static void PressKeys(Qt::Key key, Qt::KeyboardModifiers modifiers) {
    PressKeyOn(Form1->Button4, key, modifiers);
  }
  static void Alt(Qt::Key key) { PressKeys(key, Qt::AltModifier); }
  static void Bake() { PressKeys(Qt::Key_D, Qt::ControlModifier | Qt::ShiftModifier); }
  static void ScanConfusable() { PressKeys(Qt::Key_F, Qt::ControlModifier | Qt::ShiftModifier); }
  static void Undo() { PressKeys(Qt::Key_Z, Qt::ControlModifier); }

  static const TBitmap& Shown() { return *Form1->Image3->Picture().Bitmap(); }

  // The main view shows the document's picture through `vision`, checked on a grid of pixels
  // that meets every 256-pixel block of the cube in several places.
  static void ExpectViewShowsThrough(const VisionView& vision) {
    const TBitmap* work = Form1->WorkBitmap();
    ASSERT_NE(work, nullptr);
    const TBitmap& shown = Shown();
    ASSERT_GT(shown.Width(), 0);
    int wrong = 0;
    const int step = std::max(1, shown.Width() / 41);
    for (int y = 0; y < shown.Height(); y += step) {
      for (int x = 0; x < shown.Width(); x += step) {
        wrong += shown.Pixel(x, y) == SimulatedColour(TruePixel(x, y), vision) ? 0 : 1;
      }
    }
    EXPECT_EQ(wrong, 0);
  }

  // What the document holds at picture pixel (x, y) of the shown picture: read by a pick.
  static TColor TruePixel(int x, int y) {
    const int m = Form1->Image3->Magnification();
    Press(Form1->Image3, TMouseButton::mbLeft, x * m, y * m);
    Release(Form1->Image3, TMouseButton::mbLeft, x * m, y * m);
    return Form1->PickColor();
  }

  // Types `text` into the next distance box, after checking what it opened with.
  static void AnswerDistance(const std::string& text, std::string* opened = nullptr) {
    AnswerNextDialog([text, opened](QDialog& dialog) {
      auto& input = dynamic_cast<QInputDialog&>(dialog);
      if (opened != nullptr) {
        *opened = input.textValue().toStdString();
      }
      input.setTextValue(QString::fromStdString(text));
      input.accept();
    });
  }
  static void CancelDistance() {
    AnswerNextDialog([](QDialog& dialog) { dialog.reject(); });
  }
};

struct KeyCase {
  const char* name;
  Qt::Key key;
  VisionView view;
  const char* titleEnd;
};

void PrintTo(const KeyCase& c, std::ostream* out) {
  *out << c.name;
}

class VisionKeyTest : public VisionViewsTest, public testing::WithParamInterface<KeyCase> {};

TEST_P(VisionKeyTest, ShowsTheCubeThroughTheViewWhileTheDocumentKeepsTheTrueColours) {
  Form1->Button1->Click();
  // From another view, so that normal vision too is a change.
  Alt(GetParam().key == Qt::Key_5 ? Qt::Key_2 : Qt::Key_5);
  Alt(GetParam().key);
  ASSERT_TRUE(errors_.empty()) << errors_.front();
  EXPECT_EQ(Form1->Vision(), GetParam().view);
  EXPECT_EQ(Form1->Caption(), std::string("Form1") + GetParam().titleEnd);
  for (const auto& [x, y] : {std::pair{0, 0}, std::pair{4095, 4095}, std::pair{1000, 2345},
                             std::pair{3000, 100}, std::pair{255, 3841}}) {
    EXPECT_EQ(Shown().Pixel(x, y), SimulatedColour(CubeColour(x, y), GetParam().view));
    EXPECT_EQ(Form1->WorkBitmap()->Pixel(x, y), CubeColour(x, y));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Keys, VisionKeyTest,
    testing::Values(
        KeyCase{"Alt1", Qt::Key_1, VisionView{VisionType::Normal, 10}, ""},
        KeyCase{"Alt2", Qt::Key_2, VisionView{VisionType::Protan, 10}, " [protan 100%]"},
        KeyCase{"Alt3", Qt::Key_3, kDeutan, " [deutan 100%]"},
        KeyCase{"Alt4", Qt::Key_4, VisionView{VisionType::Tritan, 10}, " [tritan 100%]"},
        KeyCase{"Alt5", Qt::Key_5, VisionView{VisionType::Achromatopsia, 10}, " [achromatopsia]"}),
    CaseName<KeyCase>);

TEST_F(VisionViewsTest, NormalVisionShowsTheDocumentsOwnPixelsWithoutACopy) {
  Form1->Button1->Click();
  const auto firstRow = [](const TBitmap& picture) { return picture.ScanLine(0); };
  Alt(Qt::Key_3);
  EXPECT_NE(firstRow(Shown()), firstRow(*Form1->WorkBitmap()));
  Alt(Qt::Key_1);
  // The very pixels of the working picture, shared as before any view was chosen.
  EXPECT_EQ(firstRow(Shown()), firstRow(*Form1->WorkBitmap()));
  EXPECT_EQ(Form1->Caption(), "Form1");
}

struct SeverityCase {
  const char* name;
  std::vector<Qt::Key> keys;  // each with Alt
  VisionView view;
  const char* titleEnd;
};

void PrintTo(const SeverityCase& c, std::ostream* out) {
  *out << c.name;
}

class ViewSeverityTest : public VisionViewsTest,
                         public testing::WithParamInterface<SeverityCase> {};

TEST_P(ViewSeverityTest, StepsByATenthWithinTheRange) {
  Form1->Button1->Click();
  for (const Qt::Key key : GetParam().keys) {
    Alt(key);
  }
  ASSERT_TRUE(errors_.empty()) << errors_.front();
  EXPECT_EQ(Form1->Vision(), GetParam().view);
  EXPECT_EQ(Form1->Caption(), std::string("Form1") + GetParam().titleEnd);
  EXPECT_EQ(Shown().Pixel(4095, 0), SimulatedColour(CubeColour(4095, 0), GetParam().view));
}

INSTANTIATE_TEST_SUITE_P(
    Steps, ViewSeverityTest,
    testing::Values(SeverityCase{"DownThrice",
                                 {Qt::Key_3, Qt::Key_Down, Qt::Key_Down, Qt::Key_Down},
                                 VisionView{VisionType::Deutan, 7},
                                 " [deutan 70%]"},
                    SeverityCase{"DownPastTheLeast",
                                 {Qt::Key_2, Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Down,
                                  Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Down,
                                  Qt::Key_Down, Qt::Key_Down, Qt::Key_Down},
                                 VisionView{VisionType::Protan, 1},
                                 " [protan 10%]"},
                    SeverityCase{"UpPastTheMost",
                                 {Qt::Key_4, Qt::Key_Down, Qt::Key_Up, Qt::Key_Up},
                                 VisionView{VisionType::Tritan, 10},
                                 " [tritan 100%]"},
                    SeverityCase{"TheSameTypeAgainKeepsItsSeverity",
                                 {Qt::Key_3, Qt::Key_Down, Qt::Key_Down, Qt::Key_3},
                                 VisionView{VisionType::Deutan, 8},
                                 " [deutan 80%]"},
                    SeverityCase{"AnotherTypeStartsAtFull",
                                 {Qt::Key_3, Qt::Key_Down, Qt::Key_2},
                                 VisionView{VisionType::Protan, 10},
                                 " [protan 100%]"},
                    SeverityCase{"AchromatopsiaHasNone",
                                 {Qt::Key_5, Qt::Key_Down},
                                 VisionView{VisionType::Achromatopsia, 10},
                                 " [achromatopsia]"},
                    SeverityCase{"NormalVisionHasNone",
                                 {Qt::Key_Down},
                                 VisionView{VisionType::Normal, 10},
                                 ""}),
    CaseName<SeverityCase>);

TEST_F(VisionViewsTest, TheTitleNamesThePictureAndTheViewThroughOpenJumpAndBack) {
  const std::string tall = WriteTestPng("tall.png", 100, 300);
  const std::string wide = WriteTestPng("wide.png", 300, 100);
  Form1->OpenPicture(tall);
  Alt(Qt::Key_3);
  EXPECT_EQ(Form1->Caption(), "tall.png - ShadeCube [deutan 100%]");
  Form1->OpenPicture(wide);
  EXPECT_EQ(Form1->Caption(), "wide.png - ShadeCube [deutan 100%]");
  Alt(Qt::Key_Down);
  EXPECT_EQ(Form1->Caption(), "wide.png - ShadeCube [deutan 90%]");
  Undo();
  EXPECT_EQ(Form1->Caption(), "tall.png - ShadeCube [deutan 90%]");
  Form1->GoToPoint(10, 20);
  EXPECT_EQ(Form1->Caption(), "10 + 20 [deutan 90%]");
  Alt(Qt::Key_1);
  EXPECT_EQ(Form1->Caption(), "10 + 20");
  EXPECT_TRUE(errors_.empty());
}

TEST_F(VisionViewsTest, TheColourInfoWindowSaysHowTheViewShowsThePick) {
  Form1->Button1->Click();
  Press(Form1->Image3, TMouseButton::mbLeft, 3000, 100);
  EXPECT_EQ(Form2->Label11->Caption(), "");
  Alt(Qt::Key_3);
  const TColor pick = CubeColour(3000, 100);
  EXPECT_EQ(Form2->Label11->Caption(),
            "Seen as " + HexText(SimulatedColour(pick, kDeutan)) + " (deutan 100%)");
  // The readouts keep to the true colour.
  EXPECT_EQ(Form2->Edit8->Text(), HexText(pick));
  Press(Form1->Image3, TMouseButton::mbLeft, 10, 4000);
  const TColor next = CubeColour(10, 4000);
  EXPECT_EQ(Form2->Label11->Caption(),
            "Seen as " + HexText(SimulatedColour(next, kDeutan)) + " (deutan 100%)");
  Alt(Qt::Key_Down);
  EXPECT_EQ(Form2->Label11->Caption(),
            "Seen as " + HexText(SimulatedColour(next, VisionView{VisionType::Deutan, 9})) +
                " (deutan 90%)");
  Alt(Qt::Key_1);
  EXPECT_EQ(Form2->Label11->Caption(), "");
}

TEST_F(VisionViewsTest, TheSeenAsLineIsARowOfItsOwnBelowTheConversionLine) {
  EXPECT_EQ(Form2->Label11->Left(), Form2->Label10->Left());
  EXPECT_GE(Form2->Label11->Top(), Form2->Label10->Top() + Form2->Label10->Height());
  // Inside the window as it opens.
  Alt(Qt::Key_3);
  EXPECT_LE(Form2->Label11->Top() + Form2->Label11->Height(), Form2->ClientHeight());
}

TEST_F(VisionViewsTest, PickReadoutsAndSaveSeeTheTrueColours) {
  Form1->Button1->Click();
  Alt(Qt::Key_3);
  Press(Form1->Image3, TMouseButton::mbLeft, 4095, 0);
  EXPECT_EQ(Form1->PickColor(), CubeColour(4095, 0));
  EXPECT_EQ(Form1->Edit3->Text(), "15");
  EXPECT_EQ(Form2->Edit8->Text(), HexText(CubeColour(4095, 0)));
  Form1->Button5->Click();
  const std::vector<std::uint8_t> saved = ReadFileBytes(WorkDir() / "pal.bmp");
  for (const auto& [x, y] : {std::pair{0, 0}, std::pair{4095, 0}, std::pair{2000, 3000}}) {
    const independent::Rgb pixel = BmpPixel(saved, x, y);
    EXPECT_EQ(SavedColour(pixel), CubeColour(x, y));
  }
  EXPECT_TRUE(errors_.empty());
}

TEST_F(VisionViewsTest, TheViewStaysThroughZoomMagnifyScanUndoOpenAndSetBitMap) {
  Form1->Button1->Click();
  Alt(Qt::Key_3);
  Form1->Button7->Click();  // 50 %
  ASSERT_EQ(Shown().Width(), 2048);
  {
    SCOPED_TRACE("zoom");
    ExpectViewShowsThrough(kDeutan);
  }
  ScanFor(255, 0, 0, 0, 100);
  {
    SCOPED_TRACE("scan");
    ExpectViewShowsThrough(kDeutan);
  }
  Undo();
  {
    SCOPED_TRACE("undo");
    ExpectViewShowsThrough(kDeutan);
  }
  Form1->MagnifyTo(4);
  {
    SCOPED_TRACE("magnify");
    ExpectViewShowsThrough(kDeutan);
  }
  Form1->OpenPicture(WriteTestPng("photo.png", 300, 200));
  {
    SCOPED_TRACE("open");
    ExpectViewShowsThrough(kDeutan);
  }
  Form1->Button1->Click();
  {
    SCOPED_TRACE("Set BitMap");
    ExpectViewShowsThrough(kDeutan);
  }
  EXPECT_EQ(Form1->Vision(), kDeutan);
  EXPECT_TRUE(errors_.empty());
}

TEST_F(VisionViewsTest, TheNavigatorsThumbnailShowsTheSameView) {
  Form1->Button1->Click();
  Form1->Button9->Click();
  // The keys go to the main window, the navigator staying open beside it.
  WindowOf(*Form1)->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(WindowOf(*Form1)));
  ASSERT_TRUE(Form3->Visible());
  const std::unique_ptr<TBitmap> normal = CopyOf(*Form3->Image1->Picture().Bitmap());
  Alt(Qt::Key_3);
  ASSERT_EQ(Form1->Vision(), kDeutan);
  const TBitmap& thumb = *Form3->Image1->Picture().Bitmap();
  const ThumbLayout& at = Form3->Layout();
  int wrong = 0;
  for (int y = at.top + 4; y < at.top + at.height - 4; ++y) {
    for (int x = at.left + 4; x < at.left + at.width - 4; ++x) {
      wrong += thumb.Pixel(x, y) == SimulatedColour(normal->Pixel(x, y), kDeutan) ? 0 : 1;
    }
  }
  EXPECT_EQ(wrong, 0);
  Alt(Qt::Key_1);
  EXPECT_EQ(Form3->Image1->Picture().Bitmap()->Pixel(at.left + 100, at.top + 100),
            normal->Pixel(at.left + 100, at.top + 100));
}

struct VisionRefusalCase {
  const char* name;
  bool viewOn;
  bool bake;  // else the confusable scan
  const char* message;
};

void PrintTo(const VisionRefusalCase& c, std::ostream* out) {
  *out << c.name;
}

class VisionRefusalTest : public VisionViewsTest,
                          public testing::WithParamInterface<VisionRefusalCase> {};

TEST_P(VisionRefusalTest, RefusesBeforeAskingAndChangesNothing) {
  DialogWatch dialogs;
  Form1->OpenPicture(WriteTestPng("small.png", 40, 30));
  if (GetParam().viewOn) {
    // A view, but no picture: the opening is taken back.
    Alt(Qt::Key_3);
    Undo();
  }
  const TBitmap* before = Form1->WorkBitmap();
  const bool couldUndo = Form1->History().CanUndo();
  GetParam().bake ? Bake() : ScanConfusable();
  ASSERT_EQ(errors_.size(), 1u);
  EXPECT_EQ(errors_[0], GetParam().message);
  EXPECT_EQ(dialogs.Opened(), 0);
  EXPECT_EQ(Form1->WorkBitmap(), before);
  EXPECT_EQ(Form1->History().CanUndo(), couldUndo);
}

INSTANTIATE_TEST_SUITE_P(
    Refusals, VisionRefusalTest,
    testing::Values(
        VisionRefusalCase{"BakeInNormalVision", false, true,
                          "Choose a colour-vision view first: Alt+2 to Alt+5."},
        VisionRefusalCase{"ScanInNormalVision", false, false,
                          "Choose a colour-vision view first: Alt+2 to Alt+5."},
        VisionRefusalCase{"BakeWithoutAPicture", true, true,
                          "There is no picture to bake yet: click \"Set BitMap\" first or open a "
                          "picture (Ctrl+O)."},
        VisionRefusalCase{"ScanWithoutAPicture", true, false,
                          "There is no picture to scan yet: click \"Set BitMap\" first or open a "
                          "picture (Ctrl+O)."}),
    CaseName<VisionRefusalCase>);

TEST_F(VisionViewsTest, BakingMakesTheViewThePictureUndoablySavedAsShown) {
  Form1->OpenPicture(WriteTestPng("photo.png", 300, 200));
  const std::unique_ptr<TBitmap> original = CopyOf(*Form1->WorkBitmap());
  Alt(Qt::Key_3);
  Alt(Qt::Key_Down);
  const VisionView vision{VisionType::Deutan, 9};
  const std::unique_ptr<TBitmap> seen = CopyOf(Shown());
  Bake();
  ASSERT_TRUE(errors_.empty()) << errors_.front();
  const std::unique_ptr<TBitmap> expected = SimulatedCopy(*original, vision);
  EXPECT_TRUE(SameBitmaps(*Form1->WorkBitmap(), *expected));
  // The screen shows what it showed before: the view is back to normal vision.
  EXPECT_EQ(Form1->Vision().type, VisionType::Normal);
  EXPECT_TRUE(SameBitmaps(Shown(), *seen));
  EXPECT_EQ(Form1->Caption(), "photo.png - ShadeCube");
  EXPECT_EQ(Form1->Gauge1->Progress(), 300 * 200);
  Form1->Button5->Click();
  const std::vector<std::uint8_t> saved = ReadFileBytes(WorkDir() / "pal.bmp");
  for (const auto& [x, y] : {std::pair{0, 0}, std::pair{299, 199}, std::pair{123, 45}}) {
    const independent::Rgb pixel = BmpPixel(saved, x, y);
    EXPECT_EQ(SavedColour(pixel), expected->Pixel(x, y));
  }
  Undo();
  EXPECT_TRUE(SameBitmaps(*Form1->WorkBitmap(), *original));
}

struct DistanceCase {
  const char* name;
  const char* typed;
  double distance;
};

void PrintTo(const DistanceCase& c, std::ostream* out) {
  *out << c.typed;
}

class ConfusableScanTest : public VisionViewsTest,
                           public testing::WithParamInterface<DistanceCase> {};

TEST_P(ConfusableScanTest, WhitensWhatTheViewConfusesWithThePick) {
  Form1->OpenPicture(WriteTestPng("photo.png", 256, 160));
  const std::unique_ptr<TBitmap> original = CopyOf(*Form1->WorkBitmap());
  Alt(Qt::Key_2);
  Press(Form1->Image3, TMouseButton::mbLeft, 40, 30);
  const TColor pick = PictureColour(40, 30);
  std::string opened;
  AnswerDistance(GetParam().typed, &opened);
  ScanConfusable();
  ASSERT_TRUE(errors_.empty()) << errors_.front();
  EXPECT_EQ(opened, "0.03");
  const std::unique_ptr<TBitmap> expected = CopyOf(*original);
  ScanConfusableReference(*expected,
                          Confusable{VisionView{VisionType::Protan, 10}, pick, GetParam().distance},
                          [](std::int32_t /*done*/) {});
  EXPECT_TRUE(SameBitmaps(*Form1->WorkBitmap(), *expected));
  EXPECT_EQ(Form1->WorkBitmap()->Pixel(40, 30), clWhite);
  // Far from the pick in every view: it stays unless everything goes.
  EXPECT_EQ(Form1->WorkBitmap()->Pixel(0, 0) == clWhite, GetParam().distance == 1.0);
  // The view stays on, and the change is taken back like a scan.
  EXPECT_EQ(Form1->Vision(), (VisionView{VisionType::Protan, 10}));
  ExpectViewShowsThrough(VisionView{VisionType::Protan, 10});
  // The keys reach the main window again once the box has given it back.
  ASSERT_TRUE(QTest::qWaitForWindowActive(WindowOf(*Form1)));
  Undo();
  EXPECT_TRUE(SameBitmaps(*Form1->WorkBitmap(), *original));
}

INSTANTIATE_TEST_SUITE_P(Distances, ConfusableScanTest,
                         testing::Values(DistanceCase{"Point", "0.03", 0.03},
                                         DistanceCase{"Comma", "0,1", 0.1},
                                         DistanceCase{"One", " 1 ", 1.0}),
                         CaseName<DistanceCase>);

class DistanceRefusalTest : public VisionViewsTest,
                            public testing::WithParamInterface<const char*> {};

TEST_P(DistanceRefusalTest, NamesTheRangeAndLosesNothing) {
  Form1->OpenPicture(WriteTestPng("photo.png", 64, 48));
  Alt(Qt::Key_3);
  const TBitmap* before = Form1->WorkBitmap();
  const std::unique_ptr<TBitmap> pixels = CopyOf(*before);
  const bool couldRedo = Form1->History().CanRedo();
  AnswerDistance(GetParam());
  ScanConfusable();
  ASSERT_EQ(errors_.size(), 1u);
  EXPECT_EQ(errors_[0], std::string("\"") + GetParam() +
                            "\" is not a distance: type a number above 0 and at most 1, such as "
                            "0.03.");
  EXPECT_EQ(Form1->WorkBitmap(), before);
  EXPECT_TRUE(SameBitmaps(*Form1->WorkBitmap(), *pixels));
  EXPECT_EQ(Form1->History().CanRedo(), couldRedo);
  EXPECT_EQ(Form1->Vision(), kDeutan);
}

INSTANTIATE_TEST_SUITE_P(Texts, DistanceRefusalTest,
                         testing::Values("0", "1.5", "-0.1", "abc", "0.03.1", "1,0,0", "0x1"));

TEST_F(VisionViewsTest, CancellingTheDistanceBoxChangesNothing) {
  Form1->OpenPicture(WriteTestPng("photo.png", 64, 48));
  Alt(Qt::Key_3);
  const TBitmap* before = Form1->WorkBitmap();
  const bool couldUndo = Form1->History().CanUndo();
  CancelDistance();
  ScanConfusable();
  EXPECT_TRUE(errors_.empty());
  EXPECT_EQ(Form1->WorkBitmap(), before);
  EXPECT_EQ(Form1->History().CanUndo(), couldUndo);
}

}  // namespace
