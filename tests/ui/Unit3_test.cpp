#include "tests/ui/WindowsFixture.h"

#include "tests/support/IndependentLayout.h"
#include "tests/ui/TestPictures.h"
#include "toolkit/qt/Widgets.h"
#include "ui/Unit1.h"
#include "ui/Unit3.h"

#include <QPoint>
#include <QWidget>

#include <algorithm>
#include <climits>
#include <ostream>
#include <string>
#include <utility>

namespace {

constexpr int kThumbSide = 409;

// The main window at its design size: a frame of 728 div 10 x 745 div 10 thumbnail pixels.
constexpr int kFrameWidth = 72;
constexpr int kFrameHeight = 74;

// Scroll limits at the design size with the 4096 x 4096 view: ranges 4232 and 4096 less the
// client area of 728 - 16 - 17 x 745 - 39 - 17 (both scroll bars shown).
constexpr int kMaxHorz = 4232 - 695;
constexpr int kMaxVert = 4096 - 689;

const TBitmap& Thumbnail() {
  return *Form3->Image1->Picture().Bitmap();
}

// The bounding box of the thumbnail's pure red pixels; empty when there are none.
TRect RedBounds() {
  const TBitmap& thumb = Thumbnail();
  TRect bounds{INT_MAX, INT_MAX, INT_MIN, INT_MIN};
  for (int y = 0; y < thumb.Height(); ++y) {
    for (int x = 0; x < thumb.Width(); ++x) {
      if (thumb.Pixel(x, y) == clRed) {
        bounds = {std::min(bounds.Left, x), std::min(bounds.Top, y), std::max(bounds.Right, x + 1),
                  std::max(bounds.Bottom, y + 1)};
      }
    }
  }
  return bounds.Empty() ? TRect{} : bounds;
}

// The red pixels of a frame whose top-left corner is at (left, top): the 2-pixel pen reaches
// one pixel right of and below the corner points, and the thumbnail clips it.
TRect FrameBounds(int left, int top) {
  return {left, top, std::min(left + kFrameWidth + 2, kThumbSide),
          std::min(top + kFrameHeight + 2, kThumbSide)};
}

// Thumbnail pixels outside `ignored` that are not the point-sampled pixel of `source` (white
// without one).
int PixelsOtherThanSampled(const TBitmap* source, const TRect& ignored = {}) {
  const TBitmap& thumb = Thumbnail();
  EXPECT_EQ(thumb.Width(), kThumbSide);
  EXPECT_EQ(thumb.Height(), kThumbSide);
  int others = 0;
  for (int y = 0; y < thumb.Height(); ++y) {
    for (int x = 0; x < thumb.Width(); ++x) {
      if (x >= ignored.Left && x < ignored.Right && y >= ignored.Top && y < ignored.Bottom) {
        continue;
      }
      const TColor expected = source == nullptr ? clWhite
                                                : source->Pixel(x * source->Width() / kThumbSide,
                                                                y * source->Height() / kThumbSide);
      others += thumb.Pixel(x, y) == expected ? 0 : 1;
    }
  }
  return others;
}

class NavigatorTest : public WindowsTest {
protected:
  static void OpenNavigator() { Form1->Button9->Click(); }

  // Scrolls the main window (content coordinates) and paints it, as a user's scroll would.
  static void ScrollMainWindow(int horz, int vert) {
    Form1->HorzScrollBar().SetPosition(horz);
    Form1->VertScrollBar().SetPosition(vert);
    Form1->Repaint();
  }

  static void AssertDesignSize() {
    ASSERT_EQ(Form1->Width(), 728);
    ASSERT_EQ(Form1->Height(), 745);
    ASSERT_EQ(Form1->HorzScrollBar().Range(), 4232);
    ASSERT_EQ(Form1->VertScrollBar().Range(), 4096);
    ASSERT_EQ(Form1->ClientWidth(), 695);
    ASSERT_EQ(Form1->ClientHeight(), 689);
  }
};

TEST_F(NavigatorTest, WindowAndControlsAsLaidOut) {
  EXPECT_FALSE(Form3->Visible());
  EXPECT_EQ(Form3->Left(), 81);
  EXPECT_EQ(Form3->Top(), 107);
  EXPECT_EQ(Form3->BorderStyle(), bsSingle);
  EXPECT_TRUE(Form3->AlphaBlend());
  EXPECT_EQ(Form3->AlphaBlendValue(), 255);
  EXPECT_EQ(Form3->FormStyle(), fsNormal);
  EXPECT_EQ(Form3->Image1->BoundsRect(), (TRect{0, 0, 409, 409}));
  EXPECT_FALSE(Form3->Image1->AutoSize());
  const struct {
    const TCheckBox* box;
    TRect bounds;
    std::string caption;
  } boxes[] = {
      {Form3->CheckBox1, {1, 414, 58, 439}, "In Win"},
      {Form3->CheckBox2, {61, 418, 126, 435}, "Out Win"},
      {Form3->CheckBox3, {128, 416, 193, 433}, "Поверх"},
  };
  int order = 0;
  for (const auto& [box, bounds, caption] : boxes) {
    EXPECT_EQ(box->BoundsRect(), bounds) << caption;
    EXPECT_EQ(box->Caption(), caption);
    EXPECT_FALSE(box->Checked()) << caption;
    EXPECT_EQ(box->TabOrder(), order++) << caption;
  }
  EXPECT_EQ(Form3->Timer1->Interval(), 5000);
  EXPECT_TRUE(Form3->Timer1->Enabled());
}

// The frame marks the picture's shown part: its top-left corner is the first shown picture
// column and row divided by 10.
struct FrameCase {
  const char* name;
  int horz, vert;        // main window scroll position, content coordinates
  int left, top;         // frame's top-left corner, thumbnail pixels
  bool navigatorHidden;  // closed again after its first showing
};

void PrintTo(const FrameCase& c, std::ostream* out) {
  *out << c.name;
}

class FrameTest : public NavigatorTest, public testing::WithParamInterface<FrameCase> {};

TEST_P(FrameTest, TopLeftIsTheFirstShownPicturePixelOverTen) {
  const FrameCase& c = GetParam();
  ASSERT_NO_FATAL_FAILURE(AssertDesignSize());
  OpenNavigator();
  if (c.navigatorHidden) {
    Form3->Close();
  }
  ScrollMainWindow(c.horz, c.vert);
  ASSERT_EQ(Form1->HorzScrollBar().Position(), c.horz);
  ASSERT_EQ(Form1->VertScrollBar().Position(), c.vert);

  EXPECT_EQ(RedBounds(), FrameBounds(c.left, c.top));
  // All four corners that lie on the thumbnail, and nothing inside the frame.
  const int right = c.left + kFrameWidth;
  const int bottom = c.top + kFrameHeight;
  for (const auto& [x, y] : {std::pair{c.left, c.top}, std::pair{right, c.top},
                             std::pair{right, bottom}, std::pair{c.left, bottom}}) {
    if (x < kThumbSide && y < kThumbSide) {
      EXPECT_EQ(Thumbnail().Pixel(x, y), clRed) << "corner " << x << "," << y;
    }
  }
  EXPECT_EQ(Thumbnail().Pixel(c.left + 10, c.top + 10), clWhite);
  EXPECT_TRUE(errors_.empty());
}

INSTANTIATE_TEST_SUITE_P(
    ScrollPositions, FrameTest,
    testing::Values(FrameCase{"Unscrolled", 0, 0, 0, 0, false},
                    // The controls column is partly in view: the picture starts at column 0.
                    FrameCase{"ControlsColumnInView", 100, 7, 0, 0, false},
                    FrameCase{"ControlsJustHidden", 136, 0, 0, 0, false},
                    FrameCase{"PictureColumn1000Row500", 1136, 500, 100, 50, false},
                    FrameCase{"TruncatesDown", 1145, 509, 100, 50, false},
                    FrameCase{"NextThumbnailPixel", 1146, 510, 101, 51, false},
                    FrameCase{"FarCornerClipped", kMaxHorz, kMaxVert, 340, 340, false},
                    FrameCase{"WhileHidden", 2136, 1000, 200, 100, true}),
    CaseName<FrameCase>);

// A press at thumbnail (X, Y) shows picture column 10 X and row 10 Y at the main window's
// client top-left, each clamped at the far edge.
TEST_F(NavigatorTest, MagnifiedTheFrameCoversThePicturePixelsShown) {
  OpenNavigator();
  // A generation shows in the navigator at its next opening: the thumbnail stays white.
  Form1->Button1->Click();
  Form1->MagnifyTo(8);
  ScrollMainWindow(136 + 8000, 8000);
  // At 800 % the 728 x 745 window shows 91 x 93 picture pixels from (1000, 1000): 9 x 9
  // thumbnail pixels from (100, 100).
  EXPECT_EQ(RedBounds(), (TRect{100, 100, 100 + 8 + 2, 100 + 8 + 2}));
  // A click jumps to picture pixel (2000, 1500) and centres a frame of the same size there.
  Press(Form3->Image1, TMouseButton::mbLeft, 200, 150);
  Release(Form3->Image1, TMouseButton::mbLeft, 200, 150);
  EXPECT_EQ(Form1->HorzScrollBar().Position(), 136 + 2000 * 8);
  EXPECT_EQ(Form1->VertScrollBar().Position(), 1500 * 8);
  EXPECT_EQ(RedBounds(), (TRect{200 - 4, 150 - 4, 200 + 4 + 2, 150 + 4 + 2}));
  EXPECT_TRUE(errors_.empty());
}

struct JumpCase {
  int x, y;  // press, thumbnail pixels
  const char* caption;
  int horz, vert;  // resulting scroll position, content coordinates
};

void PrintTo(const JumpCase& c, std::ostream* out) {
  *out << "press at " << c.x << "," << c.y;
}

class JumpTest : public NavigatorTest, public testing::WithParamInterface<JumpCase> {};

TEST_P(JumpTest, ScrollsThePressedPicturePixelToTheTopLeft) {
  const JumpCase& c = GetParam();
  ASSERT_NO_FATAL_FAILURE(AssertDesignSize());
  OpenNavigator();
  ScrollMainWindow(2000, 2000);
  Form1->Edit4->SetText("77");

  Press(Form3->Image1, TMouseButton::mbLeft, c.x, c.y);
  Release(Form3->Image1, TMouseButton::mbLeft, c.x, c.y);

  EXPECT_EQ(Form1->Caption(), c.caption);
  EXPECT_EQ(Form1->HorzScrollBar().Position(), c.horz);
  EXPECT_EQ(Form1->VertScrollBar().Position(), c.vert);
  // The picture pixel on the client area's top-left, as the widgets place it.
  const QPoint shown = WidgetOf(*Form1->Image3)->mapFrom(WindowOf(*Form1), QPoint(0, 0));
  EXPECT_EQ(shown, QPoint(c.horz - independent::kViewLeft, c.vert));
  EXPECT_EQ(Form1->Edit4->Text(), "77");
  EXPECT_TRUE(errors_.empty());
}

INSTANTIATE_TEST_SUITE_P(Presses, JumpTest,
                         testing::Values(JumpCase{100, 50, "1000 + 500", 1136, 500},
                                         JumpCase{0, 0, "0 + 0", 136, 0},
                                         JumpCase{3, 340, "30 + 3400", 166, 3400},
                                         JumpCase{350, 20, "3500 + 200", kMaxHorz, 200},
                                         JumpCase{408, 408, "4080 + 4080", kMaxHorz, kMaxVert}));

// Only a left press released over the thumbnail is a click, which centres the frame on the
// press; otherwise the frame is the one the scroll's repaint drew.
struct PressCase {
  const char* name;
  TMouseButton button;
  int releaseX;  // thumbnail pixels; the release row is the press row
  bool clicks;
};

void PrintTo(const PressCase& c, std::ostream* out) {
  *out << c.name;
}

class PressTest : public NavigatorTest, public testing::WithParamInterface<PressCase> {};

TEST_P(PressTest, OnlyALeftClickCentresTheFrameOnThePress) {
  const PressCase& c = GetParam();
  ASSERT_NO_FATAL_FAILURE(AssertDesignSize());
  OpenNavigator();
  Form1->Repaint();
  ASSERT_EQ(RedBounds(), FrameBounds(0, 0));

  Press(Form3->Image1, c.button, 100, 50);
  Release(Form3->Image1, c.button, c.releaseX, 50);

  EXPECT_EQ(Form1->Caption(), "1000 + 500");
  EXPECT_EQ(Form1->HorzScrollBar().Position(), 1136);
  EXPECT_EQ(Form1->VertScrollBar().Position(), 500);
  EXPECT_EQ(RedBounds(), c.clicks ? FrameBounds(100 - kFrameWidth / 2, 50 - kFrameHeight / 2)
                                  : FrameBounds(100, 50));
  // The main window's next paint puts the frame back on the shown part.
  Form1->Repaint();
  EXPECT_EQ(RedBounds(), FrameBounds(100, 50));
}

INSTANTIATE_TEST_SUITE_P(Buttons, PressTest,
                         testing::Values(PressCase{"LeftClick", TMouseButton::mbLeft, 100, true},
                                         PressCase{"LeftReleasedOutside", TMouseButton::mbLeft, 500,
                                                   false},
                                         PressCase{"Right", TMouseButton::mbRight, 100, false},
                                         PressCase{"Middle", TMouseButton::mbMiddle, 100, false}),
                         CaseName<PressCase>);

// After a click has centred the frame on the press, any paint of the main window puts it back
// on the part the window shows, and one comes without further input.
enum class NextPaint { NoFurtherInput, ImageViewAlone, CrosshairMove, Control };

std::string NextPaintName(const testing::TestParamInfo<NextPaint>& test);

void PrintTo(NextPaint paint, std::ostream* out) {
  *out << NextPaintName(testing::TestParamInfo<NextPaint>(paint, 0));
}

class NextPaintTest : public NavigatorTest, public testing::WithParamInterface<NextPaint> {};

TEST_P(NextPaintTest, PutsTheFrameBackOnTheShownPartAfterAClick) {
  ASSERT_NO_FATAL_FAILURE(AssertDesignSize());
  Form1->Button1->Click();
  OpenNavigator();
  ProcessEvents();

  Press(Form3->Image1, TMouseButton::mbLeft, 100, 50);
  Release(Form3->Image1, TMouseButton::mbLeft, 100, 50);
  ASSERT_EQ(RedBounds(), FrameBounds(100 - kFrameWidth / 2, 50 - kFrameHeight / 2));

  switch (GetParam()) {
    case NextPaint::NoFurtherInput:
      ProcessEvents();
      break;
    case NextPaint::ImageViewAlone:
      Form1->Image3->Repaint();
      break;
    case NextPaint::CrosshairMove:
      Move(Form1->Image3, 1200, 600);
      ProcessEvents();
      break;
    case NextPaint::Control:
      Form1->Button4->Repaint();
      break;
  }
  EXPECT_EQ(RedBounds(), FrameBounds(100, 50));
  EXPECT_TRUE(errors_.empty());
}

std::string NextPaintName(const testing::TestParamInfo<NextPaint>& test) {
  switch (test.param) {
    case NextPaint::NoFurtherInput:
      return "NoFurtherInput";
    case NextPaint::ImageViewAlone:
      return "ImageViewAlone";
    case NextPaint::CrosshairMove:
      return "CrosshairMove";
    case NextPaint::Control:
      return "Control";
  }
  return "";
}

INSTANTIATE_TEST_SUITE_P(Paints, NextPaintTest,
                         testing::Values(NextPaint::NoFurtherInput, NextPaint::ImageViewAlone,
                                         NextPaint::CrosshairMove, NextPaint::Control),
                         NextPaintName);

TEST_F(NavigatorTest, OpeningShowsTheSnapshotAndTheFrameComesWithTheNextPaint) {
  Form1->Button1->Click();
  ASSERT_NE(Form1->WorkBitmap(), nullptr);
  OpenNavigator();
  EXPECT_TRUE(Form3->Visible());
  EXPECT_EQ(PixelsOtherThanSampled(Form1->WorkBitmap()), 0);
  Form1->Repaint();
  EXPECT_EQ(RedBounds(), FrameBounds(0, 0));
  EXPECT_GT(PixelsOtherThanSampled(Form1->WorkBitmap()), 0);
  EXPECT_TRUE(errors_.empty());
}

// Before any working image the navigator opens white; a later generation reaches the
// thumbnail only when the window is shown afresh.
struct ReshowCase {
  const char* name;
  void (*reshow)();
};

void PrintTo(const ReshowCase& c, std::ostream* out) {
  *out << c.name;
}

class SnapshotTest : public NavigatorTest, public testing::WithParamInterface<ReshowCase> {};

TEST_P(SnapshotTest, AGenerationShowsOnlyAfterTheNextShow) {
  ASSERT_EQ(Form1->WorkBitmap(), nullptr);
  OpenNavigator();
  EXPECT_EQ(PixelsOtherThanSampled(nullptr), 0);

  Form1->Button1->Click();
  ASSERT_NE(Form1->WorkBitmap(), nullptr);
  // Neither opening an open navigator nor a paint takes a new snapshot.
  OpenNavigator();
  Form1->Repaint();
  ASSERT_EQ(RedBounds(), FrameBounds(0, 0));
  EXPECT_EQ(PixelsOtherThanSampled(nullptr, FrameBounds(0, 0)), 0)
      << "the thumbnail took the new image early";

  GetParam().reshow();
  EXPECT_TRUE(Form3->Visible());
  EXPECT_EQ(PixelsOtherThanSampled(Form1->WorkBitmap()), 0) << "no new snapshot, or a frame";
  EXPECT_TRUE(errors_.empty());
}

INSTANTIATE_TEST_SUITE_P(Reshows, SnapshotTest,
                         testing::Values(ReshowCase{"StayOnTopChecked",
                                                    [] { Form3->CheckBox3->SetChecked(true); }},
                                         ReshowCase{"ClosedAndOpened",
                                                    [] {
                                                      Form3->Close();
                                                      Form1->Button9->Click();
                                                    }}),
                         CaseName<ReshowCase>);

TEST_F(NavigatorTest, FadesOnEveryTickAndWakesOnAMoveOverTheThumbnail) {
  // The timer runs from start-up, also while the window is hidden.
  Form3->Timer1->Tick();
  EXPECT_EQ(Form3->AlphaBlendValue(), 120);
  OpenNavigator();
  EXPECT_EQ(Form3->AlphaBlendValue(), 255);
  Form3->Timer1->Tick();
  EXPECT_EQ(Form3->AlphaBlendValue(), 120);
  Move(Form3->Image1, 30, 40);
  EXPECT_EQ(Form3->AlphaBlendValue(), 255);
  // A move is no jump.
  EXPECT_EQ(Form1->Caption(), "Form1");
  EXPECT_TRUE(Form3->AlphaBlend());
}

TEST_F(NavigatorTest, StayOnTopRebuildsTheWindowInPlaceAndShowsItAfresh) {
  OpenNavigator();
  const QPoint position = WindowOf(*Form3)->pos();
  const QSize size = WindowOf(*Form3)->size();
  for (const bool onTop : {true, false}) {
    Form1->Repaint();
    ASSERT_NE(RedBounds(), TRect{});
    Form3->Timer1->Tick();
    ASSERT_EQ(Form3->AlphaBlendValue(), 120);

    Form3->CheckBox3->SetChecked(onTop);

    EXPECT_EQ(Form3->FormStyle(), onTop ? fsStayOnTop : fsNormal);
    EXPECT_EQ(WindowOf(*Form3)->windowFlags().testFlag(Qt::WindowStaysOnTopHint), onTop);
    EXPECT_TRUE(Form3->Visible());
    EXPECT_EQ(Form3->CheckBox3->Checked(), onTop);
    // FormShow ran: opaque again and a fresh snapshot without the frame.
    EXPECT_EQ(Form3->AlphaBlendValue(), 255);
    EXPECT_EQ(RedBounds(), TRect{});
    EXPECT_EQ(WindowOf(*Form3)->pos(), position);
    EXPECT_EQ(WindowOf(*Form3)->size(), size);
    EXPECT_EQ(Form3->ClientWidth(), 412);
    EXPECT_EQ(Form3->ClientHeight(), 441);
  }
  EXPECT_TRUE(errors_.empty());
}

// A picture of its own, 1000 x 3000. On the thumbnail it spans 136..271 x 0..408, at 3000 /
// 409.6 picture pixels to a thumbnail pixel, so the design size's frame is 728 x 745 over that:
// A picture opened, or a step taken back, while the navigator is open shows in it at once, and
// a press jumps by that picture's layout; a generation still waits for the next show (above).
TEST_F(NavigatorTest, AnOpenedPictureAndAnUndoShowInAnOpenNavigatorAtOnce) {
  Form1->Button1->Click();
  OpenNavigator();
  Form1->OpenPicture(WriteTestPng("tall.png", 1000, 3000));
  ASSERT_TRUE(errors_.empty()) << errors_.front();
  EXPECT_EQ(Form3->Layout(), ThumbLayoutFor({1000, 3000}));
  const std::unique_ptr<TBitmap> tall = TestPicture(1000, 3000);
  // The picture fills thumbnail columns 136 to 271.
  EXPECT_EQ(Thumbnail().Pixel(200, 300), tall->Pixel((200 - 136) * 1000 / 136, 300 * 3000 / 409));
  EXPECT_EQ(Thumbnail().Pixel(60, 300), clWhite);
  Press(Form3->Image1, TMouseButton::mbLeft, 150, 300);
  Release(Form3->Image1, TMouseButton::mbLeft, 150, 300);
  EXPECT_EQ(Form1->Caption(), "102 + 2197");

  Form1->Undo();
  EXPECT_EQ(Form3->Layout(), CubeThumbLayout());
  EXPECT_EQ(PixelsOtherThanSampled(Form1->WorkBitmap()), 0);
  EXPECT_TRUE(errors_.empty());
}

// 99 x 101.
class PictureNavigatorTest : public NavigatorTest {
protected:
  void SetUp() override {
    NavigatorTest::SetUp();
    picture_ = TestPicture(1000, 3000);
    Form1->OpenPicture(WriteTestPng("tall.png", 1000, 3000));
    ASSERT_TRUE(errors_.empty()) << errors_.front();
  }

  // The red pixels of a w x h frame with its top-left corner at (left, top), on the thumbnail.
  static TRect BoundsOfFrame(int left, int top, int w, int h) {
    return {std::max(left, 0), std::max(top, 0), std::min(left + w / 2 * 2 + 2, kThumbSide),
            std::min(top + h / 2 * 2 + 2, kThumbSide)};
  }

  std::unique_ptr<TBitmap> picture_;
};

TEST_F(PictureNavigatorTest, TheThumbnailFitsThePictureWithWhiteAround) {
  OpenNavigator();
  const TBitmap& thumb = Thumbnail();
  ASSERT_EQ(thumb.Width(), kThumbSide);
  ASSERT_EQ(thumb.Height(), kThumbSide);
  int others = 0;
  for (int y = 0; y < kThumbSide; ++y) {
    for (int x = 0; x < kThumbSide; ++x) {
      const bool onPicture = x >= 136 && x < 136 + 136;
      const TColor expected =
          onPicture ? picture_->Pixel((x - 136) * 1000 / 136, y * 3000 / 409) : clWhite;
      others += thumb.Pixel(x, y) == expected ? 0 : 1;
    }
  }
  EXPECT_EQ(others, 0);
}

TEST_F(PictureNavigatorTest, TheFrameMarksTheShownPartAtThePicturesOwnFactor) {
  ASSERT_EQ(Form1->HorzScrollBar().Range(), 1136);
  OpenNavigator();
  Form1->Repaint();
  EXPECT_EQ(RedBounds(), BoundsOfFrame(136, 0, 99, 101));
  // Picture column 264 and row 1500 at the client area's top-left: 36 and 204 thumbnail
  // pixels into the picture.
  ScrollMainWindow(400, 1500);
  EXPECT_EQ(RedBounds(), BoundsOfFrame(136 + 36, 204, 99, 101));
}

struct PictureJumpCase {
  const char* name;
  int x, y;  // press, thumbnail pixels
  const char* caption;
  int horz, vert;  // resulting scroll position, content coordinates
};

void PrintTo(const PictureJumpCase& c, std::ostream* out) {
  *out << c.name;
}

class PictureJumpTest : public PictureNavigatorTest,
                        public testing::WithParamInterface<PictureJumpCase> {};

TEST_P(PictureJumpTest, ShowsThePressedPicturePixelAtTheTopLeft) {
  const PictureJumpCase& c = GetParam();
  OpenNavigator();
  Press(Form3->Image1, TMouseButton::mbLeft, c.x, c.y);
  Release(Form3->Image1, TMouseButton::mbLeft, c.x, c.y);
  EXPECT_EQ(Form1->Caption(), c.caption);
  EXPECT_EQ(Form1->HorzScrollBar().Position(), c.horz);
  EXPECT_EQ(Form1->VertScrollBar().Position(), c.vert);
  // The click centres a frame of the picture's factor on the press.
  EXPECT_EQ(RedBounds(), BoundsOfFrame(c.x - 49, c.y - 50, 99, 101));
  EXPECT_TRUE(errors_.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Presses, PictureJumpTest,
    testing::Values(
        // Thumbnail column 150 is 14 into the picture: 14 x 3000 / 409.6 = picture column 102.
        PictureJumpCase{"OnThePicture", 150, 300, "102 + 2197", 136 + 102, 2197},
        // The far corner: the scroll stops at its range.
        PictureJumpCase{"FarCorner", 271, 408, "988 + 2988", 1136 - 695, 3000 - 689},
        // On the white left of the picture: its left edge.
        PictureJumpCase{"WhiteBeside", 60, 20, "0 + 146", 136, 146}),
    CaseName<PictureJumpCase>);

}  // namespace
