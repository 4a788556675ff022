#include "toolkit/qt/PressInProgress.h"

#include "tests/support/SliderThumb.h"
#include "toolkit/Application.h"
#include "toolkit/Form.h"
#include "toolkit/Image.h"
#include "toolkit/TrackBar.h"
#include "toolkit/qt/Widgets.h"

#include <gtest/gtest.h>
#include <QPoint>
#include <QRect>
#include <QScrollBar>
#include <QSlider>
#include <QTest>

#include <memory>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// Longer than the pause before a held press repeats, and than many repeats after it.
constexpr int kHoldMs = 1500;

// A shown form whose error boundary reports into errors_ instead of opening boxes. A message
// box would take the release of a press it interrupts; here the button stays logically held
// until the test lets go, late.
class PressInProgressTest : public testing::Test {
protected:
  void SetUp() override {
    Application->SetMessageSink([this](const std::string& /*caption*/, const std::string& text) {
      errors_.push_back(text);
    });
    form_->SetClientSize(300, 200);
  }

  void TearDown() override { Application->SetMessageSink({}); }

  void Show() {
    form_->Show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(WindowOf(*form_)));
  }

  TTrackBar* AddTrackBar() {
    TTrackBar* bar = form_->Create<TTrackBar>();
    bar->SetBounds(0, 0, 121, 45);
    bar->SetMax(100);
    bar->SetFrequency(10);
    return bar;
  }

  static QSlider* Slider(TTrackBar* bar) { return static_cast<QSlider*>(WidgetOf(*bar)); }

  static QRect Thumb(TTrackBar* bar) { return SliderThumb(*Slider(bar)); }

  QScrollBar* HorizontalBar() const {
    for (QScrollBar* bar : WindowOf(*form_)->findChildren<QScrollBar*>()) {
      if (bar->orientation() == Qt::Horizontal) {
        return bar;
      }
    }
    return nullptr;
  }

  std::unique_ptr<TForm> form_ = std::make_unique<TForm>();
  std::vector<std::string> errors_;
};

TEST_F(PressInProgressTest, AnErrorFromAChannelPageEndsThePressAndItsRepeat) {
  TTrackBar* bar = AddTrackBar();
  int changes = 0;
  bar->OnChange = [&](TObject*) {
    ++changes;
    throw std::runtime_error("'abc' is not a valid integer value");
  };
  ASSERT_NO_FATAL_FAILURE(Show());
  const QPoint channel(100, 10);

  QTest::mousePress(Slider(bar), Qt::LeftButton, {}, channel);
  QTest::qWait(kHoldMs);
  EXPECT_EQ(errors_, std::vector<std::string>{"'abc' is not a valid integer value."});
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(bar->Position(), 2);

  // A release that still arrives changes nothing.
  QTest::mouseRelease(Slider(bar), Qt::LeftButton, {}, channel);
  QTest::qWait(100);
  EXPECT_EQ(errors_.size(), 1u);

  // Mended, the channel pages again, once a click.
  bar->OnChange = [&](TObject*) { ++changes; };
  QTest::mouseClick(Slider(bar), Qt::LeftButton, {}, channel);
  EXPECT_EQ(changes, 2);
  EXPECT_EQ(bar->Position(), 4);
  EXPECT_EQ(errors_.size(), 1u);
}

// Ending the drag notifies its end, as letting go would (the slider may announce the move it
// was making once more); those handlers fail the same way, and their error is the one
// already reported.
TEST_F(PressInProgressTest, AnErrorDuringAThumbDragEndsTheDragWithOneMessage) {
  TTrackBar* bar = AddTrackBar();
  std::vector<int> seen;
  bar->OnChange = [&](TObject*) {
    seen.emplace_back(bar->Position());
    throw std::runtime_error("bad box");
  };
  ASSERT_NO_FATAL_FAILURE(Show());
  const QPoint grip = Thumb(bar).center();

  QTest::mousePress(Slider(bar), Qt::LeftButton, {}, grip);
  QTest::mouseMove(Slider(bar), grip + QPoint(30, 0));
  EXPECT_EQ(errors_, std::vector<std::string>{"bad box."});
  ASSERT_GE(seen.size(), 2u) << "the move, then the end of the drag";
  EXPECT_GT(seen[0], 0);
  EXPECT_EQ(seen, std::vector<int>(seen.size(), seen[0]));
  EXPECT_FALSE(Slider(bar)->isSliderDown());

  // The button still held, further moves drag nothing.
  const std::size_t notified = seen.size();
  QTest::mouseMove(Slider(bar), grip + QPoint(60, 0));
  QTest::qWait(100);
  EXPECT_EQ(bar->Position(), seen[0]);
  EXPECT_EQ(seen.size(), notified);
  EXPECT_EQ(errors_.size(), 1u);
  QTest::mouseRelease(Slider(bar), Qt::LeftButton, {}, grip + QPoint(60, 0));
}

TEST_F(PressInProgressTest, AnErrorFromAScrollBarPageEndsItsRepeat) {
  // Wide content, so the form's horizontal bar has a long way to page.
  TImage* wide = form_->Create<TImage>();
  wide->SetBounds(0, 0, 20000, 10);
  bool failing = false;
  form_->OnPaint = [&](TObject*) {
    if (failing) {
      failing = false;
      throw std::runtime_error("paint failed");
    }
  };
  ASSERT_NO_FATAL_FAILURE(Show());
  QScrollBar* horz = HorizontalBar();
  ASSERT_NE(horz, nullptr);
  ASSERT_TRUE(horz->isVisible());

  // Near the right end: the page area, far from the slider at the left.
  failing = true;
  QTest::mousePress(horz, Qt::LeftButton, {}, QPoint(horz->width() - 30, horz->height() / 2));
  const int paged = form_->HorzScrollBar().Position();
  QTest::qWait(kHoldMs);
  EXPECT_EQ(errors_, std::vector<std::string>{"paint failed."});
  EXPECT_GT(paged, 0);
  EXPECT_EQ(form_->HorzScrollBar().Position(), paged);
  QTest::mouseRelease(horz, Qt::LeftButton, {}, QPoint(horz->width() - 30, horz->height() / 2));
}

struct ImagePressCase {
  const char* name;
  TMouseButton button;
  // The view's own press handler fails; otherwise a box comes from elsewhere during the press.
  bool pressHandlerFails;
};

void PrintTo(const ImagePressCase& c, std::ostream* os) {
  *os << c.name;
}

class ImagePressTest : public PressInProgressTest,
                       public testing::WithParamInterface<ImagePressCase> {};

// The view sees its release just outside its top-left corner: a pan ends, a left press
// completes no click.
TEST_P(ImagePressTest, AnErrorDuringAPressReleasesItOutsideTheView) {
  const ImagePressCase& c = GetParam();
  TImage* view = form_->Create<TImage>();
  view->SetBounds(10, 60, 100, 100);
  bool failing = c.pressHandlerFails;
  std::vector<std::string> events;
  view->OnMouseDown = [&](TObject*, TMouseButton, TShiftState, int, int) {
    if (failing) {
      throw std::runtime_error("press failed");
    }
  };
  view->OnMouseUp = [&](TObject*, TMouseButton button, TShiftState, int x, int y) {
    events.emplace_back((button == c.button ? "up " : "up other ") + std::to_string(x) + "," +
                        std::to_string(y));
  };
  view->OnClick = [&](TObject*) { events.emplace_back("click"); };
  ASSERT_NO_FATAL_FAILURE(Show());
  const Qt::MouseButton button =
      c.button == TMouseButton::mbLeft ? Qt::LeftButton : Qt::RightButton;

  QTest::mousePress(WidgetOf(*view), button, {}, QPoint(50, 50));
  if (!c.pressHandlerFails) {
    Application->ShowErrorMessage("Interrupted.");
  }
  EXPECT_EQ(errors_.size(), 1u);
  EXPECT_EQ(events, std::vector<std::string>{"up -1,-1"});
  // The user lets go at last; a box would have taken this release.
  QTest::mouseRelease(WidgetOf(*view), button, {}, QPoint(50, 50));

  // Afterwards presses and clicks are whole again.
  failing = false;
  events.clear();
  QTest::mouseClick(WidgetOf(*view), button, {}, QPoint(50, 50));
  const std::vector<std::string> click = c.button == TMouseButton::mbLeft
                                             ? std::vector<std::string>{"up 50,50", "click"}
                                             : std::vector<std::string>{"up 50,50"};
  EXPECT_EQ(events, click);
  EXPECT_EQ(errors_.size(), 1u);
}

const ImagePressCase kImagePresses[] = {
    {"a right-button pan interrupted by a box", TMouseButton::mbRight, false},
    {"a left press whose handler fails", TMouseButton::mbLeft, true},
    {"a left press interrupted by a box", TMouseButton::mbLeft, false},
};

INSTANTIATE_TEST_SUITE_P(Presses, ImagePressTest, testing::ValuesIn(kImagePresses));

}  // namespace
