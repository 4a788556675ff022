#include "toolkit/TrackBar.h"

#include "tests/support/SliderThumb.h"
#include "toolkit/Application.h"
#include "toolkit/Form.h"
#include "toolkit/qt/Widgets.h"

#include <gtest/gtest.h>
#include <QKeySequence>
#include <QPoint>
#include <QRect>
#include <QSlider>
#include <QTest>

#include <memory>
#include <ostream>
#include <vector>

namespace {

// A track bar laid out as the main window's: 0..100, ticks every 10, on a shown form.
// Each OnChange records the position the handler sees.
class TrackBarTest : public testing::Test {
protected:
  void SetUp() override {
    bar_ = form_->Create<TTrackBar>();
    bar_->SetBounds(0, 0, 121, 45);
    bar_->SetMax(100);
    bar_->SetFrequency(10);
    bar_->OnChange = [this](TObject* sender) {
      EXPECT_EQ(sender, bar_);
      seen_.push_back(bar_->Position());
    };
    form_->SetClientSize(200, 100);
    form_->Show();
    Application->ProcessMessages();
  }

  QSlider* Slider() const { return static_cast<QSlider*>(WidgetOf(*bar_)); }

  // The thumb's rectangle in the slider's own pixels, at the current position.
  QRect Thumb() const { return SliderThumb(*Slider()); }

  std::unique_ptr<TForm> form_ = std::make_unique<TForm>();
  TTrackBar* bar_ = nullptr;
  std::vector<int> seen_;
};

TEST_F(TrackBarTest, SettingThePositionFromCodeRunsNothing) {
  bar_->SetPosition(40);
  EXPECT_EQ(bar_->Position(), 40);
  bar_->SetPosition(500);
  EXPECT_EQ(bar_->Position(), 100);
  EXPECT_TRUE(seen_.empty());
}

TEST_F(TrackBarTest, ADragNotifiesEachMoveAndItsEnd) {
  const QPoint grip = Thumb().center();
  QTest::mousePress(Slider(), Qt::LeftButton, {}, grip);
  QTest::mouseMove(Slider(), grip + QPoint(30, 0));
  QTest::mouseMove(Slider(), grip + QPoint(60, 0));
  QTest::mouseRelease(Slider(), Qt::LeftButton, {}, grip + QPoint(60, 0));

  ASSERT_EQ(seen_.size(), 3u);
  EXPECT_GT(seen_[0], 0);
  EXPECT_GT(seen_[1], seen_[0]);
  EXPECT_EQ(seen_[2], seen_[1]) << "the release moves nothing and still notifies";
  EXPECT_EQ(bar_->Position(), seen_[1]);
}

TEST_F(TrackBarTest, AClickInTheChannelPagesTowardIt) {
  bar_->SetPosition(50);
  const QPoint right(Slider()->width() - 4, Thumb().center().y());
  QTest::mouseClick(Slider(), Qt::LeftButton, {}, right);
  const QPoint left(4, Thumb().center().y());
  QTest::mouseClick(Slider(), Qt::LeftButton, {}, left);
  EXPECT_EQ(seen_, (std::vector<int>{52, 50}));
}

TEST_F(TrackBarTest, HoldingTheButtonInTheChannelRepeatsThePageStep) {
  const QPoint right(Slider()->width() - 4, Thumb().center().y());
  QTest::mousePress(Slider(), Qt::LeftButton, {}, right);
  // The repeat starts after a pause and then steps quickly.
  for (int wait = 0; wait < 200 && seen_.size() < 3; ++wait) {
    QTest::qWait(50);
  }
  QTest::mouseRelease(Slider(), Qt::LeftButton, {}, right);
  ASSERT_GE(seen_.size(), 3u);
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(seen_[i], 2 * static_cast<int>(i + 1));
  }
}

// The channel band is the thumb's height across the whole bar: for this 45-pixel bar with
// ticks below, rows 7 to 27, the groove line only its middle.
struct ChannelClick {
  int x;
  int y;
  std::vector<int> seen;  // notifications, starting at position 50
};

void PrintTo(const ChannelClick& c, std::ostream* os) {
  *os << "click at " << c.x << "," << c.y;
}

class TrackBarChannelTest : public TrackBarTest,
                            public testing::WithParamInterface<ChannelClick> {};

TEST_P(TrackBarChannelTest, AClickInTheBandOffTheThumbPagesTowardIt) {
  const ChannelClick& c = GetParam();
  bar_->SetPosition(50);
  const QRect thumb = Thumb();
  ASSERT_EQ(thumb.top(), 7);
  ASSERT_EQ(thumb.bottom(), 27);
  ASSERT_FALSE(thumb.contains(c.x, thumb.center().y())) << "x " << c.x << " is on the thumb";
  QTest::mouseClick(Slider(), Qt::LeftButton, {}, QPoint(c.x, c.y));
  EXPECT_EQ(seen_, c.seen);
  EXPECT_EQ(bar_->Position(), c.seen.empty() ? 50 : c.seen.back());
}

const ChannelClick kChannelClicks[] = {
    // Right of the thumb, from the band's top row to its bottom row.
    {100, 7, {52}},
    {100, 14, {52}},
    {100, 18, {52}},
    {100, 22, {52}},
    {117, 27, {52}},
    // Left of it.
    {3, 7, {48}},
    {40, 27, {48}},
    // Above and below the band, on the tick marks: nothing.
    {100, 6, {}},
    {100, 28, {}},
    {3, 36, {}},
};

INSTANTIATE_TEST_SUITE_P(Band, TrackBarChannelTest, testing::ValuesIn(kChannelClicks));

// Waits until at least count notifications arrived, or a few seconds passed.
void WaitForNotifications(const std::vector<int>& seen, std::size_t count) {
  for (int wait = 0; wait < 100 && seen.size() < count; ++wait) {
    QTest::qWait(50);
  }
}

TEST_F(TrackBarTest, AHeldChannelPressPagesUntilTheThumbReachesThePointer) {
  // Above the groove line, inside the band.
  const int y = Thumb().center().y() - 8;
  const auto thumbHolds = [this](int x) { return Thumb().left() <= x && x <= Thumb().right(); };
  QTest::mousePress(Slider(), Qt::LeftButton, {}, QPoint(40, y));
  ASSERT_EQ(seen_, std::vector<int>{2}) << "the first page comes with the press";
  // The thumb reaches x = 40 at some position; every page before it is one step of 2.
  for (int wait = 0; wait < 100 && !thumbHolds(40); ++wait) {
    QTest::qWait(50);
  }
  ASSERT_TRUE(thumbHolds(40));
  const int reached = bar_->Position();
  QTest::qWait(400);
  EXPECT_EQ(bar_->Position(), reached) << "no page once the thumb is under the pointer";
  ASSERT_EQ(seen_.size(), static_cast<std::size_t>(reached / 2));
  for (std::size_t i = 0; i < seen_.size(); ++i) {
    EXPECT_EQ(seen_[i], 2 * static_cast<int>(i + 1));
  }

  // Moving the pointer on, the button still held, resumes the paging up to it.
  QTest::mouseMove(Slider(), QPoint(90, y));
  for (int wait = 0; wait < 100 && !thumbHolds(90); ++wait) {
    QTest::qWait(50);
  }
  EXPECT_TRUE(thumbHolds(90));

  // Letting go ends it at once, short of the pointer.
  QTest::mouseMove(Slider(), QPoint(118, y));
  WaitForNotifications(seen_, seen_.size() + 1);
  QTest::mouseRelease(Slider(), Qt::LeftButton, {}, QPoint(118, y));
  const std::size_t released = seen_.size();
  QTest::qWait(400);
  EXPECT_EQ(seen_.size(), released);
  EXPECT_FALSE(thumbHolds(118));
}

TEST_F(TrackBarTest, AtItsEndTheBarStopsPagingThoughThePointerLiesBeyond) {
  bar_->SetPosition(92);
  const int y = Thumb().center().y();
  QTest::mousePress(Slider(), Qt::LeftButton, {}, QPoint(Slider()->width() - 4, y));
  ASSERT_EQ(bar_->Position(), 94);
  // Dragged past the bar's right end, the button held.
  QTest::mouseMove(Slider(), QPoint(Slider()->width() + 50, y));
  for (int wait = 0; wait < 100 && bar_->Position() < 100; ++wait) {
    QTest::qWait(50);
  }
  ASSERT_EQ(bar_->Position(), 100);
  const std::size_t atEnd = seen_.size();
  QTest::qWait(400);
  EXPECT_EQ(seen_.size(), atEnd) << "no notification once the bar cannot move";
  QTest::mouseRelease(Slider(), Qt::LeftButton, {}, QPoint(Slider()->width() + 50, y));
}

TEST_F(TrackBarTest, OnlyTheLeftButtonPagesInTheChannel) {
  bar_->SetPosition(50);
  const QPoint right(100, Thumb().center().y());
  QTest::mouseClick(Slider(), Qt::RightButton, {}, right);
  EXPECT_TRUE(seen_.empty());
  EXPECT_EQ(bar_->Position(), 50);
}

struct KeyCase {
  int start;
  Qt::Key key;
  int position;
};

void PrintTo(const KeyCase& c, std::ostream* os) {
  *os << QKeySequence(c.key).toString().toStdString() << " at " << c.start << " -> " << c.position;
}

class TrackBarKeyTest : public TrackBarTest, public testing::WithParamInterface<KeyCase> {};

// One notification per key press, with the new position already visible, also when the bar
// is at its end and does not move.
TEST_P(TrackBarKeyTest, EveryKeyNotifiesOnceWithTheNewPosition) {
  const KeyCase& c = GetParam();
  bar_->SetPosition(c.start);
  QTest::keyClick(Slider(), c.key);
  EXPECT_EQ(seen_, std::vector<int>{c.position});
  EXPECT_EQ(bar_->Position(), c.position);
}

const KeyCase kKeyCases[] = {
    {50, Qt::Key_Right, 51},    {50, Qt::Key_Left, 49},   {50, Qt::Key_Up, 51},
    {50, Qt::Key_Down, 49},     {50, Qt::Key_PageUp, 52}, {50, Qt::Key_PageDown, 48},
    {50, Qt::Key_Home, 0},      {50, Qt::Key_End, 100},   {100, Qt::Key_Right, 100},
    {100, Qt::Key_PageUp, 100}, {100, Qt::Key_End, 100},  {0, Qt::Key_Left, 0},
    {0, Qt::Key_PageDown, 0},   {0, Qt::Key_Home, 0},     {99, Qt::Key_PageUp, 100},
};

INSTANTIATE_TEST_SUITE_P(Keys, TrackBarKeyTest, testing::ValuesIn(kKeyCases));

TEST_F(TrackBarTest, LineAndPageSizesSetTheSteps) {
  bar_->SetLineSize(5);
  bar_->SetPageSize(20);
  bar_->SetPosition(50);
  QTest::keyClick(Slider(), Qt::Key_Right);
  QTest::keyClick(Slider(), Qt::Key_PageDown);
  EXPECT_EQ(seen_, (std::vector<int>{55, 35}));
}

}  // namespace
