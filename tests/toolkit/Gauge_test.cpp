#include "toolkit/Gauge.h"

#include "tests/support/PaintRecorder.h"
#include "toolkit/Application.h"
#include "toolkit/Form.h"
#include "toolkit/base/Exceptions.h"
#include "toolkit/qt/Widgets.h"

#include <gtest/gtest.h>
#include <QColor>
#include <QImage>
#include <QPixmap>
#include <QWidget>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace {

constexpr std::int32_t kInt32Max = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t kInt32Min = std::numeric_limits<std::int32_t>::min();

// A horizontal gauge on a shown form: repaint() paints nothing while the form is hidden.
class GaugeTest : public testing::Test {
protected:
  void SetUp() override {
    gauge_ = form_->Create<TGauge>();
    recorder_ = std::make_unique<PaintRecorder>(WidgetOf(*gauge_));
    gauge_->SetBounds(10, 10, 102, 22);
    gauge_->SetForeColor(clBlue);
    form_->SetClientSize(200, 100);
    form_->Show();
    Application->ProcessMessages();
  }

  // Paints caused by what runs: counted from here.
  int PaintsSince(int before) const { return PaintCount() - before; }
  int PaintCount() const { return recorder_->paints; }

  QImage Grab() const { return WidgetOf(*gauge_)->grab().toImage(); }

  std::unique_ptr<TForm> form_ = std::make_unique<TForm>();
  TGauge* gauge_ = nullptr;
  std::unique_ptr<PaintRecorder> recorder_;
};

TEST_F(GaugeTest, StartsEmptyOnZeroToHundred) {
  EXPECT_EQ(gauge_->MinValue(), 0);
  EXPECT_EQ(gauge_->MaxValue(), 100);
  EXPECT_EQ(gauge_->Progress(), 0);
  EXPECT_EQ(gauge_->Text(), "0%");
}

TEST_F(GaugeTest, ClampsProgressIntoTheRange) {
  gauge_->SetProgress(150);
  EXPECT_EQ(gauge_->Progress(), 100);
  EXPECT_EQ(gauge_->PercentDone(), 100);
  gauge_->SetProgress(-5);
  EXPECT_EQ(gauge_->Progress(), 0);
  EXPECT_EQ(gauge_->PercentDone(), 0);
}

TEST_F(GaugeTest, RepaintsOnlyWhenTheWholePercentageChanges) {
  gauge_->SetMaxValue(1000);
  int before = PaintCount();
  for (int progress = 1; progress <= 9; ++progress) {
    gauge_->SetProgress(progress);
  }
  EXPECT_EQ(gauge_->Progress(), 9);
  EXPECT_EQ(PaintsSince(before), 0) << "still 0 %";

  gauge_->SetProgress(10);
  EXPECT_EQ(gauge_->Text(), "1%");
  EXPECT_EQ(PaintsSince(before), 1);

  before = PaintCount();
  gauge_->SetProgress(10);
  gauge_->SetProgress(2000);  // clamped to 1000: 100 %
  gauge_->SetProgress(1000);  // unchanged
  gauge_->SetProgress(995);   // 99 %
  gauge_->SetProgress(991);   // still 99 %
  EXPECT_EQ(PaintsSince(before), 2);
}

class GaugeRepaintTest : public GaugeTest, public testing::WithParamInterface<std::int32_t> {};

// Progress swept up and down across every percentage boundary of the maximum: the bar repaints
// exactly when 100 * progress / maximum, worked out here, changes.
TEST_P(GaugeRepaintTest, RepaintsExactlyAtEachChangeOfTheWholePercentage) {
  const std::int32_t maximum = GetParam();
  gauge_->SetMaxValue(maximum);
  std::vector<std::int32_t> requests;
  for (std::int64_t percent = 0; percent <= 100; ++percent) {
    const std::int64_t boundary = (percent * maximum + 99) / 100;
    for (std::int64_t near = boundary - 2; near <= boundary + 2; ++near) {
      requests.push_back(static_cast<std::int32_t>(std::clamp<std::int64_t>(near, 0, maximum)));
    }
  }
  const std::vector<std::int32_t> upwards = requests;
  requests.insert(requests.end(), upwards.rbegin(), upwards.rend());
  std::int64_t shown = 100 * std::int64_t{gauge_->Progress()} / maximum;
  for (const std::int32_t request : requests) {
    const std::int64_t expected = 100 * std::int64_t{request} / maximum;
    const int before = PaintCount();
    gauge_->SetProgress(request);
    ASSERT_EQ(gauge_->PercentDone(), expected) << "at " << request;
    ASSERT_EQ(PaintsSince(before), expected != shown ? 1 : 0)
        << "from " << shown << " % to " << request << " of " << maximum;
    shown = expected;
  }
}

INSTANTIATE_TEST_SUITE_P(Maxima, GaugeRepaintTest,
                         testing::Values(1, 3, 7, 99, 100, 101, 1000, 16777216, kInt32Max));

TEST_F(GaugeTest, ARequestClampedToTheCurrentProgressIsIgnored) {
  const int before = PaintCount();
  gauge_->SetProgress(-1);
  gauge_->SetProgress(kInt32Min);
  EXPECT_EQ(gauge_->Progress(), 0);
  EXPECT_EQ(PaintsSince(before), 0);
}

TEST_F(GaugeTest, RefusesAMaximumBelowTheMinimumAndKeepsItsState) {
  gauge_->SetProgress(40);
  const int before = PaintCount();
  try {
    gauge_->SetMaxValue(-1);
    ADD_FAILURE() << "accepted";
  } catch (const EInvalidArgument& error) {
    EXPECT_EQ(std::string(error.what()), "Value must be between 1 and 2147483647");
  }
  EXPECT_EQ(gauge_->MaxValue(), 100);
  EXPECT_EQ(gauge_->Progress(), 40);
  EXPECT_EQ(PaintsSince(before), 0);
}

TEST_F(GaugeTest, AcceptsAMaximumEqualToTheMinimumAndShowsZero) {
  gauge_->SetProgress(40);
  gauge_->SetMaxValue(0);
  EXPECT_EQ(gauge_->MaxValue(), 0);
  EXPECT_EQ(gauge_->Progress(), 0);
  EXPECT_EQ(gauge_->PercentDone(), 0);
  gauge_->SetProgress(1);
  EXPECT_EQ(gauge_->Progress(), 0);
}

TEST_F(GaugeTest, AMaximumBelowTheProgressLowersItAndEveryChangeRepaints) {
  gauge_->SetProgress(50);
  int before = PaintCount();
  gauge_->SetMaxValue(40);
  EXPECT_EQ(gauge_->Progress(), 40);
  EXPECT_EQ(gauge_->Text(), "100%");
  EXPECT_EQ(PaintsSince(before), 1);

  // The percentage stays 100 % here, and the bar repaints all the same.
  before = PaintCount();
  gauge_->SetMaxValue(30);
  EXPECT_EQ(PaintsSince(before), 1);
  // A maximum that grows leaves the progress alone.
  gauge_->SetMaxValue(60);
  EXPECT_EQ(gauge_->Progress(), 30);
  EXPECT_EQ(gauge_->PercentDone(), 50);
  EXPECT_EQ(PaintsSince(before), 2);
  // Setting the same maximum is no change.
  gauge_->SetMaxValue(60);
  EXPECT_EQ(PaintsSince(before), 2);
}

// The run a cube generation makes: 65,536 rows of 256 pixels each.
TEST_F(GaugeTest, AGenerationRunPaintsOncePerPercent) {
  gauge_->SetMaxValue(16777216);
  const int before = PaintCount();
  for (std::int32_t row = 1; row <= 65536; ++row) {
    gauge_->SetProgress(row * 256);
  }
  EXPECT_EQ(gauge_->Progress(), 16777216);
  EXPECT_EQ(gauge_->Text(), "100%");
  EXPECT_EQ(PaintsSince(before), 100);
}

TEST_F(GaugeTest, PaintsAFramedWhiteBarFilledFromTheLeft) {
  gauge_->SetProgress(50);
  const QImage image = Grab();
  ASSERT_EQ(image.width(), 102);
  // Inside the 1-pixel frame 100 columns remain: 50 filled, 50 white.
  EXPECT_EQ(image.pixelColor(0, 0), QColor(Qt::black));
  EXPECT_EQ(image.pixelColor(101, 21), QColor(Qt::black));
  EXPECT_EQ(image.pixelColor(1, 1), QColor(Qt::blue));
  EXPECT_EQ(image.pixelColor(50, 1), QColor(Qt::blue));
  EXPECT_EQ(image.pixelColor(51, 1), QColor(Qt::white));
  EXPECT_EQ(image.pixelColor(100, 20), QColor(Qt::white));
}

TEST_F(GaugeTest, AVerticalBarFillsFromTheBottom) {
  gauge_->SetKind(gkVerticalBar);
  gauge_->SetBounds(10, 10, 22, 102);
  gauge_->SetProgress(25);
  const QImage image = Grab();
  ASSERT_EQ(image.height(), 102);
  EXPECT_EQ(image.pixelColor(1, 100), QColor(Qt::blue));
  EXPECT_EQ(image.pixelColor(1, 76), QColor(Qt::blue));
  EXPECT_EQ(image.pixelColor(1, 75), QColor(Qt::white));
  EXPECT_EQ(image.pixelColor(1, 1), QColor(Qt::white));
}

// How many pixels of the bar's centre pass the test; anti-aliased text is never exactly one
// colour, so the tests look for dark or light pixels.
template <class Test>
int CountInCentre(const QImage& image, Test test) {
  int count = 0;
  for (int y = image.height() / 4; y < image.height() * 3 / 4; ++y) {
    for (int x = image.width() / 4; x < image.width() * 3 / 4; ++x) {
      count += test(image.pixelColor(x, y)) ? 1 : 0;
    }
  }
  return count;
}

bool IsDark(const QColor& colour) {
  return colour.value() < 100;
}

// Whitish over the blue fill, whose red is 0.
bool IsLight(const QColor& colour) {
  return colour.red() > 155;
}

TEST_F(GaugeTest, DrawsItsTextDarkOnWhiteAndLightOnTheFill) {
  const QImage empty = Grab();
  EXPECT_GT(CountInCentre(empty, IsDark), 0) << "0% in black";
  gauge_->SetProgress(100);
  const QImage full = Grab();
  EXPECT_GT(CountInCentre(full, IsLight), 0) << "100% in white";
  EXPECT_EQ(CountInCentre(full, IsDark), 0);
}

struct PercentCase {
  std::int32_t maxValue;
  std::int32_t request;
  std::int32_t progress;
  int percent;
};

void PrintTo(const PercentCase& c, std::ostream* os) {
  *os << "max " << c.maxValue << ", progress " << c.request << " -> " << c.progress << ", "
      << c.percent << " %";
}

class GaugePercentTest : public testing::TestWithParam<PercentCase> {};

TEST_P(GaugePercentTest, TruncatesTheWholePercentage) {
  const PercentCase& c = GetParam();
  TForm form;
  TGauge* gauge = form.Create<TGauge>();
  gauge->SetMaxValue(c.maxValue);
  gauge->SetProgress(c.request);
  EXPECT_EQ(gauge->Progress(), c.progress);
  EXPECT_EQ(gauge->PercentDone(), c.percent);
  EXPECT_EQ(gauge->Text(), std::to_string(c.percent) + "%");
}

const PercentCase kPercentCases[] = {
    {100, 50, 50, 50},
    {3, 1, 1, 33},
    {3, 2, 2, 66},
    {1000, 999, 999, 99},
    {16777216, 8388608, 8388608, 50},
    {16777216, 16777215, 16777215, 99},
    // 100 * progress would overflow 32 bits
    {kInt32Max, kInt32Max - 1, kInt32Max - 1, 99},
    {kInt32Max, kInt32Max / 2, kInt32Max / 2, 49},
    {kInt32Max, kInt32Max, kInt32Max, 100},
    {kInt32Max, kInt32Min, 0, 0},
    // no range at all
    {0, 1, 0, 0},
};

INSTANTIATE_TEST_SUITE_P(Table, GaugePercentTest, testing::ValuesIn(kPercentCases));

}  // namespace
