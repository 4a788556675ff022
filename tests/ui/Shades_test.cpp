#include "tests/ui/WindowsFixture.h"

#include "engine/ShadeArithmetic.h"
#include "tests/support/ColourChannels.h"
#include "tests/support/IndependentColourMaths.h"
#include "tests/support/SliderThumb.h"
#include "toolkit/qt/Widgets.h"
#include "ui/Unit1.h"

#include <QSlider>
#include <QTest>

#include <cstdint>
#include <functional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace {

using independent::Rgb;

TColor ColourOf(Rgb rgb) {
  return TColor::FromChannels(rgb.red, rgb.green, rgb.blue);
}

constexpr Rgb kWhite{255, 255, 255};

// Inclusive runs of percentages, written out by hand, expanded to one percentage per row.
std::vector<std::uint8_t> Percentages(const std::vector<std::pair<int, int>>& runs) {
  std::vector<std::uint8_t> percentages;
  for (const auto& [first, last] : runs) {
    for (int p = first; p <= last; ++p) {
      percentages.push_back(static_cast<std::uint8_t>(p));
    }
  }
  return percentages;
}

// A range of rows start..end-1 without wrap: the percentages of the strips' rows.
std::vector<std::uint8_t> Range(int start, int end) {
  return end > start ? Percentages({{start, end - 1}}) : std::vector<std::uint8_t>{};
}

// A copy of a view's picture raster, or nothing when it has none.
struct Snapshot {
  bool hasRaster = false;
  int width = 0;
  int height = 0;
  std::vector<Rgb> pixels;
  friend bool operator==(const Snapshot&, const Snapshot&) = default;
};

Snapshot Take(TImage& view) {
  Snapshot shot;
  const TBitmap* raster = view.Picture().Bitmap();
  if (raster == nullptr) {
    return shot;
  }
  shot.hasRaster = true;
  shot.width = raster->Width();
  shot.height = raster->Height();
  for (int y = 0; y < raster->Height(); ++y) {
    for (int x = 0; x < raster->Width(); ++x) {
      shot.pixels.push_back(RgbOf(raster->Pixel(x, y)));
    }
  }
  return shot;
}

// The strip view holds one row per percentage, each of its 50 columns in that row's shade.
void ExpectStrip(TImage& view, const std::vector<std::uint8_t>& percentages, TColor picked,
                 TColor (*shade)(TColor, std::uint8_t)) {
  const int rows = static_cast<int>(percentages.size());
  EXPECT_EQ(view.Width(), 50);
  ASSERT_EQ(view.Height(), rows);
  if (rows == 0) {
    EXPECT_FALSE(view.Picture().HasPixels());
    return;
  }
  const TBitmap* raster = view.Picture().Bitmap();
  ASSERT_NE(raster, nullptr);
  ASSERT_EQ(raster->Width(), 50);
  ASSERT_EQ(raster->Height(), rows);
  for (int y = 0; y < rows; ++y) {
    const Rgb expected = RgbOf(shade(picked, percentages[static_cast<std::size_t>(y)]));
    for (int x = 0; x < 50; ++x) {
      ASSERT_EQ(RgbOf(raster->Pixel(x, y)), expected) << "pixel " << x << "," << y;
    }
  }
}

void ExpectStrips(const std::vector<std::uint8_t>& percentages, TColor picked) {
  {
    SCOPED_TRACE("lighter strip");
    ExpectStrip(*Form1->Image1, percentages, picked, LightenColor);
  }
  {
    SCOPED_TRACE("darker strip");
    ExpectStrip(*Form1->Image2, percentages, picked, DarkenColor);
  }
}

// The swatch as point sampling leaves it after stretching the 50-column lighter strip of
// these rows into (0, 0)-(50, 150): swatch pixel (x, y) takes strip pixel
// (x * 50 / 50, y * rows / 150), and the 17 x 150 picture keeps columns 0-16.
void ExpectSwatchOf(const std::vector<std::uint8_t>& percentages, TColor picked) {
  TImage& swatch = *Form1->Image4;
  EXPECT_EQ(swatch.BoundsRect(), (TRect{32, 536, 49, 686}));
  const TBitmap* raster = swatch.Picture().Bitmap();
  ASSERT_NE(raster, nullptr);
  ASSERT_EQ(raster->Width(), 17);
  ASSERT_EQ(raster->Height(), 150);
  const std::size_t rows = percentages.size();
  for (int y = 0; y < 150; ++y) {
    const std::size_t sourceRow = static_cast<std::size_t>(y) * rows / 150;
    const Rgb expected = RgbOf(LightenColor(picked, percentages[sourceRow]));
    for (int x = 0; x < 17; ++x) {
      ASSERT_EQ(RgbOf(raster->Pixel(x, y)), expected) << "swatch pixel " << x << "," << y;
    }
  }
}

void ExpectWhiteSwatch() {
  const Snapshot swatch = Take(*Form1->Image4);
  ASSERT_TRUE(swatch.hasRaster);
  EXPECT_EQ(swatch.width, 17);
  EXPECT_EQ(swatch.height, 150);
  EXPECT_EQ(swatch.pixels, std::vector<Rgb>(17 * 150, kWhite));
}

void SetRange(const std::string& start, const std::string& end) {
  Form1->Edit1->SetText(start);
  Form1->Edit2->SetText(end);
}

class ShadesTest : public WindowsTest {
protected:
  // Generates the cube once per test and picks the colour with a left press on the view.
  void Pick(Rgb colour) {
    if (Form1->WorkBitmap() == nullptr) {
      Form1->Button1->Click();
    }
    const independent::CubePosition at = independent::CubePositionOf(colour);
    Press(Form1->Image3, TMouseButton::mbLeft, at.x, at.y);
    Release(Form1->Image3, TMouseButton::mbLeft, at.x, at.y);
    ASSERT_EQ(RgbOf(Form1->PickColor()), colour);
  }

  void ExpectNoErrors() const { EXPECT_TRUE(errors_.empty()) << errors_.front(); }
};

// ---------------------------------------------------------------------------------------------
// The strips

struct WorkedRow {
  int row;
  Rgb lighter;
  Rgb darker;
};

struct StripCase {
  const char* name;
  Rgb picked;
  const char* start;
  const char* end;
  std::vector<std::pair<int, int>> percentages;  // inclusive runs, one row per percentage
  std::vector<WorkedRow> worked;                 // rows worked out by hand
};

using StripsTest = ShadesTest;

TEST_F(StripsTest, SetPaletteDrawsOneRowPerPercentageOfThePickedColour) {
  // In this order on one window: the empty ranges clear strips the earlier cases drew.
  const std::vector<StripCase> cases = {
      {"black 0 to 100",
       {0, 0, 0},
       "0",
       "100",
       {{0, 99}},
       {{0, {0, 0, 0}, {0, 0, 0}}, {99, {252, 252, 252}, {0, 0, 0}}}},
      {"red 0 to 100",
       {255, 0, 0},
       "0",
       "100",
       {{0, 99}},
       {{0, {255, 0, 0}, {255, 0, 0}}, {10, {255, 26, 26}, {229, 0, 0}}}},
      {"typed 250 to 260 wraps",
       {200, 100, 50},
       "250",
       "260",
       {{250, 255}, {0, 3}},
       {{0, {82, 232, 51}, {212, 106, 181}}, {6, {200, 100, 50}, {200, 100, 50}}}},
      {"negative start wraps",
       {200, 100, 50},
       "-3",
       "3",
       {{253, 255}, {0, 2}},
       {{3, {200, 100, 50}, {200, 100, 50}}}},
      {"start equal to end", {30, 60, 90}, "40", "40", {}, {}},
      {"negative count", {30, 60, 90}, "60", "40", {}, {}},
      // Counts below -2^31 must stay negative, not wrap to a positive 32-bit count.
      {"negative count beyond 32 bits", {30, 60, 90}, "2147483647", "-2147483648", {}, {}},
      {"negative count near -2^32", {30, 60, 90}, "2147483647", "-2", {}, {}},
  };
  for (const StripCase& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_NO_FATAL_FAILURE(Pick(c.picked));
    // The strips shade the picked colour, not what the channel boxes hold.
    Form1->Edit3->SetText("1");
    Form1->Edit4->SetText("2");
    Form1->Edit5->SetText("3");
    SetRange(c.start, c.end);

    Form1->Button3->Click();

    ExpectNoErrors();
    ExpectStrips(Percentages(c.percentages), ColourOf(c.picked));
    for (const WorkedRow& worked : c.worked) {
      EXPECT_EQ(RgbOf(Form1->Image1->Picture().Bitmap()->Pixel(0, worked.row)), worked.lighter)
          << "row " << worked.row;
      EXPECT_EQ(RgbOf(Form1->Image2->Picture().Bitmap()->Pixel(49, worked.row)), worked.darker)
          << "row " << worked.row;
    }
  }
}

TEST_F(StripsTest, TheStripsMoveNothingElse) {
  Form1->Button3->Click();
  ExpectNoErrors();
  EXPECT_EQ(Form1->Image1->BoundsRect(), (TRect{8, 88, 58, 188}));
  EXPECT_EQ(Form1->Image2->BoundsRect(), (TRect{64, 88, 114, 188}));
  EXPECT_EQ(Form1->Edit1->Text(), "0");
  EXPECT_EQ(Form1->Edit2->Text(), "100");
  EXPECT_EQ(Form1->TrackBar1->Position(), 0);
  EXPECT_EQ(Form1->TrackBar2->Position(), 100);
  // "Set Palette" leaves the swatch alone.
  EXPECT_FALSE(Form1->Image4->Picture().HasRaster());

  SetRange("0", "30");
  Form1->Button3->Click();
  EXPECT_EQ(Form1->Image1->BoundsRect(), (TRect{8, 88, 58, 118}));
  EXPECT_EQ(Form1->Image2->BoundsRect(), (TRect{64, 88, 114, 118}));
}

// ---------------------------------------------------------------------------------------------
// The swatch

struct SwatchCase {
  const char* start;
  const char* end;
};

using SwatchTest = ShadesTest;

TEST_F(SwatchTest, SetStretchesTheLighterStripTo150RowsInTheLeft17Columns) {
  constexpr Rgb kPicked{30, 60, 90};
  ASSERT_NO_FATAL_FAILURE(Pick(kPicked));
  // Stretched up, down (more rows than the swatch), from one row, and to an exact multiple.
  const std::vector<SwatchCase> cases = {{"0", "100"}, {"0", "255"}, {"20", "21"}, {"5", "80"}};
  for (const SwatchCase& c : cases) {
    SCOPED_TRACE(std::string(c.start) + " to " + c.end);
    SetRange(c.start, c.end);
    Form1->Button3->Click();
    Form1->Button10->Click();
    ExpectNoErrors();
    ExpectSwatchOf(Range(std::stoi(c.start), std::stoi(c.end)), ColourOf(kPicked));
  }
}

TEST_F(SwatchTest, ClcThenSetGivesTheSameSwatchAsSetAlone) {
  ASSERT_NO_FATAL_FAILURE(Pick({200, 100, 50}));
  SetRange("10", "90");
  Form1->Button3->Click();
  Form1->Button10->Click();
  const Snapshot setAlone = Take(*Form1->Image4);
  ASSERT_TRUE(setAlone.hasRaster);

  Form1->Button11->Click();
  EXPECT_FALSE(Form1->Image4->Picture().HasRaster());
  Form1->Button10->Click();

  ExpectNoErrors();
  EXPECT_EQ(Take(*Form1->Image4), setAlone);
}

TEST_F(SwatchTest, EmptyAndNegativeRangesLeaveTheSwatchAsItWas) {
  // No swatch picture yet: the first update makes it white and stretches nothing into it.
  SetRange("60", "40");
  Form1->Button3->Click();
  Form1->Button10->Click();
  ASSERT_NO_FATAL_FAILURE(ExpectWhiteSwatch());

  ASSERT_NO_FATAL_FAILURE(Pick({30, 60, 90}));
  SetRange("0", "100");
  Form1->Button3->Click();
  Form1->Button10->Click();
  const Snapshot drawn = Take(*Form1->Image4);

  for (const SwatchCase& c : {SwatchCase{"40", "40"}, SwatchCase{"60", "40"}}) {
    SCOPED_TRACE(std::string(c.start) + " to " + c.end);
    SetRange(c.start, c.end);
    Form1->Button3->Click();
    Form1->Button10->Click();
    EXPECT_EQ(Form1->Image1->Height(), 0);
    EXPECT_EQ(Take(*Form1->Image4), drawn);
  }

  // "Clc" still gives a fresh white swatch when the strip is empty.
  Form1->Button11->Click();
  Form1->Button10->Click();
  ASSERT_NO_FATAL_FAILURE(ExpectWhiteSwatch());
  ExpectNoErrors();
}

TEST_F(SwatchTest, SetBeforeAnyStripGivesAWhiteSwatchAndLeavesTheStripAlone) {
  Form1->Button10->Click();
  ExpectNoErrors();
  ASSERT_NO_FATAL_FAILURE(ExpectWhiteSwatch());
  EXPECT_FALSE(Form1->Image1->Picture().HasRaster());
  EXPECT_EQ(Form1->Image1->Height(), 100);
}

// ---------------------------------------------------------------------------------------------
// The track bars

void KeyOn(TTrackBar* bar, Qt::Key key) {
  QTest::keyClick(WidgetOf(*bar), key);
}

// A track bar's thumb, in the bar's own pixels.
QRect Thumb(TTrackBar* bar) {
  return SliderThumb(*static_cast<QSlider*>(WidgetOf(*bar)));
}

// A left click in the channel at x, which must be clear of the thumb.
void ClickChannel(TTrackBar* bar, int x) {
  const QRect thumb = Thumb(bar);
  ASSERT_TRUE(x < thumb.left() || x > thumb.right()) << "x " << x << " is on the thumb";
  QTest::mouseClick(WidgetOf(*bar), Qt::LeftButton, {}, QPoint(x, thumb.center().y()));
}

struct TrackBarStep {
  const char* name;
  int bar;  // 1 or 2
  std::function<void(TTrackBar*, TEdit*)> act;
  int position;  // expected afterwards
};

void PrintTo(const TrackBarStep& step, std::ostream* out) {
  *out << step.name;
}

using ShadeTrackBarsTest = ShadesTest;

TEST_F(ShadeTrackBarsTest, EveryNotificationRewritesItsBoxAndRedrawsStripsAndSwatch) {
  constexpr Rgb kPicked{30, 60, 90};
  ASSERT_NO_FATAL_FAILURE(Pick(kPicked));
  const auto key = [](Qt::Key k) { return [k](TTrackBar* bar, TEdit*) { KeyOn(bar, k); }; };
  // Clicks in the channel far from the thumb, to its right and to its left.
  const auto channelRight = [](TTrackBar* bar, TEdit*) { ClickChannel(bar, bar->Width() - 4); };
  const auto channelLeft = [](TTrackBar* bar, TEdit*) { ClickChannel(bar, 3); };
  // Pressing the thumb and letting go where it was: a drag that ends where it started. The box
  // is spoiled after the press, so only the notification at the release can mend it.
  const auto dragInPlace = [](TTrackBar* bar, TEdit* box) {
    const QPoint thumb = Thumb(bar).center();
    QTest::mousePress(WidgetOf(*bar), Qt::LeftButton, {}, thumb);
    box->SetText("7");
    QTest::mouseRelease(WidgetOf(*bar), Qt::LeftButton, {}, thumb);
  };
  // In this order: each step starts where the one before left its bar.
  const std::vector<TrackBarStep> steps = {
      {"start: Right", 1, key(Qt::Key_Right), 1},
      {"start: Up", 1, key(Qt::Key_Up), 2},
      {"start: Page Up", 1, key(Qt::Key_PageUp), 4},
      {"start: Page Down", 1, key(Qt::Key_PageDown), 2},
      {"start: Down", 1, key(Qt::Key_Down), 1},
      {"start: Left", 1, key(Qt::Key_Left), 0},
      {"start: Left at the minimum", 1, key(Qt::Key_Left), 0},
      {"start: Page Down at the minimum", 1, key(Qt::Key_PageDown), 0},
      {"start: channel right of the thumb", 1, channelRight, 2},
      {"start: drag ending where it began", 1, dragInPlace, 2},
      {"start: End", 1, key(Qt::Key_End), 100},
      {"start: channel left of the thumb", 1, channelLeft, 98},
      {"start: Home", 1, key(Qt::Key_Home), 0},
      {"end: Left", 2, key(Qt::Key_Left), 99},
      {"end: Page Down", 2, key(Qt::Key_PageDown), 97},
      {"end: Up", 2, key(Qt::Key_Up), 98},
      {"end: Page Up", 2, key(Qt::Key_PageUp), 100},
      {"end: Right at the maximum", 2, key(Qt::Key_Right), 100},
      {"end: End at the maximum", 2, key(Qt::Key_End), 100},
      {"end: channel left of the thumb", 2, channelLeft, 98},
      {"end: drag ending where it began", 2, dragInPlace, 98},
      {"end: Home", 2, key(Qt::Key_Home), 0},
  };
  for (const TrackBarStep& step : steps) {
    SCOPED_TRACE(testing::PrintToString(step));
    TTrackBar* bar = step.bar == 1 ? Form1->TrackBar1 : Form1->TrackBar2;
    TEdit* box = step.bar == 1 ? Form1->Edit1 : Form1->Edit2;
    TEdit* other = step.bar == 1 ? Form1->Edit2 : Form1->Edit1;
    // Something else in the strips, the swatch and the box, so that a redraw and a rewrite
    // show even when the bar stays where it is.
    const std::string otherText = other->Text();
    box->SetText("7");
    other->SetText("9");
    Form1->Button3->Click();
    Form1->Button11->Click();
    other->SetText(otherText);

    step.act(bar, box);

    ExpectNoErrors();
    ASSERT_EQ(bar->Position(), step.position);
    ASSERT_EQ(box->Text(), std::to_string(step.position));
    const int start = std::stoi(Form1->Edit1->Text());
    const int end = std::stoi(Form1->Edit2->Text());
    ExpectStrips(Range(start, end), ColourOf(kPicked));
    if (end > start) {
      ExpectSwatchOf(Range(start, end), ColourOf(kPicked));
    } else {
      ASSERT_NO_FATAL_FAILURE(ExpectWhiteSwatch());
    }
  }
}

TEST_F(ShadeTrackBarsTest, TypingIntoTheBoxesMovesNoBarAndTheNextMoveOverwritesIt) {
  for (TEdit* box : {Form1->Edit1, Form1->Edit2}) {
    box->SetText("");
    QTest::keyClicks(WidgetOf(*box), "42");
    ASSERT_EQ(box->Text(), "42");
  }
  ProcessEvents();
  EXPECT_EQ(Form1->TrackBar1->Position(), 0);
  EXPECT_EQ(Form1->TrackBar2->Position(), 100);
  // Typing draws nothing.
  EXPECT_FALSE(Form1->Image1->Picture().HasRaster());

  KeyOn(Form1->TrackBar2, Qt::Key_Left);
  EXPECT_EQ(Form1->Edit2->Text(), "99");
  EXPECT_EQ(Form1->Edit1->Text(), "42");
  ExpectStrips(Range(42, 99), clBlack);
  KeyOn(Form1->TrackBar1, Qt::Key_Right);
  EXPECT_EQ(Form1->Edit1->Text(), "1");
  ExpectStrips(Range(1, 99), clBlack);
  ExpectNoErrors();
}

struct BadBoxCase {
  const char* name;
  const char* start;  // Edit1's text before the action
  const char* end;    // Edit2's text
  std::function<void()> act;
  std::string message;     // as the error boundary shows it
  const char* startAfter;  // the boxes afterwards
  const char* endAfter;
};

void PrintTo(const BadBoxCase& c, std::ostream* out) {
  *out << c.name;
}

TEST_F(ShadeTrackBarsTest, ABadBoxStopsTheRedrawWithTheConversionErrorAndSkipsTheSwatch) {
  const auto startRight = [] { KeyOn(Form1->TrackBar1, Qt::Key_Right); };
  const auto endLeft = [] { KeyOn(Form1->TrackBar2, Qt::Key_Left); };
  const auto setPalette = [] { Form1->Button3->Click(); };
  const std::vector<BadBoxCase> cases = {
      {"end abc, start bar moved", "0", "abc", startRight, "'abc' is not a valid integer value.",
       "1", "abc"},
      {"start abc, end bar moved", "abc", "100", endLeft, "'abc' is not a valid integer value.",
       "abc", "99"},
      {"both bad: the end is read first", "y", "x", setPalette, "'x' is not a valid integer value.",
       "y", "x"},
      {"empty start", "", "100", setPalette, "'' is not a valid integer value.", "", "100"},
      {"trailing blank", "0", "50 ", setPalette, "'50 ' is not a valid integer value.", "0", "50 "},
      {"too many steps", "0", "100000", setPalette, "Too many shade steps: 100000 (at most 65536).",
       "0", "100000"},
      {"steps beyond 32 bits", "-2147483648", "2147483647", setPalette,
       "Too many shade steps: 4294967295 (at most 65536).", "-2147483648", "2147483647"},
  };
  for (const BadBoxCase& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c));
    // Strips of 0 to 100 and no swatch picture, so a skipped update shows.
    SetRange("0", "100");
    Form1->Button3->Click();
    Form1->Button11->Click();
    const Snapshot lighter = Take(*Form1->Image1);
    const Snapshot darker = Take(*Form1->Image2);
    errors_.clear();
    SetRange(c.start, c.end);

    c.act();

    ASSERT_EQ(errors_, std::vector<std::string>{c.message});
    EXPECT_EQ(Form1->Edit1->Text(), c.startAfter);
    EXPECT_EQ(Form1->Edit2->Text(), c.endAfter);
    EXPECT_EQ(Form1->Image1->Height(), 100);
    EXPECT_EQ(Form1->Image2->Height(), 100);
    EXPECT_EQ(Take(*Form1->Image1), lighter);
    EXPECT_EQ(Take(*Form1->Image2), darker);
    EXPECT_FALSE(Form1->Image4->Picture().HasRaster());
  }
}

TEST_F(ShadeTrackBarsTest, MovingABarOverATypedNonIntegerReplacesIt) {
  Form1->Edit1->SetText("abc");
  KeyOn(Form1->TrackBar1, Qt::Key_Right);
  ExpectNoErrors();
  EXPECT_EQ(Form1->Edit1->Text(), "1");
  ExpectStrips(Range(1, 100), clBlack);
  ExpectSwatchOf(Range(1, 100), clBlack);
}

}  // namespace
