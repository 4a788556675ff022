#include "TrackBar.h"

#include "Application.h"
#include "Form.h"

#include <gtest/gtest.h>
#include <QKeySequence>
#include <QPoint>
#include <QRect>
#include <QSlider>
#include <QStyle>
#include <QStyleOptionSlider>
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

  QSlider* Slider() const { return static_cast<QSlider*>(bar_->Widget()); }

  // The thumb's rectangle in the slider's own pixels, at the current position.
  QRect Thumb() const {
    QSlider* slider = Slider();
    QStyleOptionSlider option;
    option.initFrom(slider);
    option.orientation = Qt::Horizontal;
    option.state |= QStyle::State_Horizontal;
    option.minimum = slider->minimum();
    option.maximum = slider->maximum();
    option.sliderPosition = slider->sliderPosition();
    option.sliderValue = slider->value();
    option.tickPosition = slider->tickPosition();
    option.tickInterval = slider->tickInterval();
    return slider->style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle,
                                           slider);
  }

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
