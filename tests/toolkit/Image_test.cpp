#include "toolkit/Image.h"

#include "engine/SystemColours.h"
#include "tests/support/PaintRecorder.h"
#include "tests/support/RasterTestSupport.h"
#include "toolkit/Application.h"
#include "toolkit/Form.h"
#include "toolkit/graphics/Bitmap.h"
#include "toolkit/graphics/Canvas.h"
#include "toolkit/qt/Widgets.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QObject>
#include <QPaintEvent>
#include <QPixmap>
#include <QRegion>
#include <QTest>
#include <QWheelEvent>
#include <QWidget>
#include <QWindow>

#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace {

std::unique_ptr<TBitmap> PatternBitmap(int width, int height, TPixelFormat format) {
  auto bitmap = std::make_unique<TBitmap>(width, height, format);
  FillPattern(*bitmap);
  return bitmap;
}

QColor AsQColor(TColor colour) {
  const TColor plain = ResolveColour(colour);
  return QColor(plain.Red(), plain.Green(), plain.Blue());
}

// A 100x60 view at 10,10 of the main form.
class ImageTest : public testing::Test {
protected:
  void SetUp() override {
    Application->CreateForm(form_);
    form_->SetClientSize(300, 200);
    image_ = form_->Create<TImage>();
    image_->SetBounds(10, 10, 100, 60);
  }

  void TearDown() override { Application->DestroyForms(); }

  void ShowForm() {
    form_->Show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(WindowOf(*form_)));
  }

  // What the handlers saw, one line an event.
  void RecordMouse() {
    image_->OnMouseDown = [this](TObject* sender, TMouseButton button, TShiftState shift, int x,
                                 int y) { Record(sender, "down", button, shift, x, y); };
    image_->OnMouseUp = [this](TObject* sender, TMouseButton button, TShiftState shift, int x,
                               int y) { Record(sender, "up", button, shift, x, y); };
    image_->OnMouseMove = [this](TObject* sender, TShiftState shift, int x, int y) {
      Record(sender, "move", std::nullopt, shift, x, y);
    };
    image_->OnClick = [this](TObject*) { events_.emplace_back("click"); };
  }

  void Record(TObject* sender, const char* what, std::optional<TMouseButton> button,
              TShiftState shift, int x, int y) {
    EXPECT_EQ(sender, image_);
    std::ostringstream line;
    line << what;
    if (button) {
      line << (*button == TMouseButton::mbLeft    ? " left"
               : *button == TMouseButton::mbRight ? " right"
                                                  : " middle");
    }
    line << " " << x << "," << y;
    if (shift & ssShift) {
      line << " shift";
    }
    if (shift & ssLeft) {
      line << " +L";
    }
    if (shift & ssRight) {
      line << " +R";
    }
    if (shift & ssDouble) {
      line << " double";
    }
    events_.emplace_back(line.str());
  }

  TForm* form_ = nullptr;
  TImage* image_ = nullptr;
  std::vector<std::string> events_;
};

class ImagePaintTest : public ImageTest, public testing::WithParamInterface<TPixelFormat> {};

// 5 pixels a row leave padding at each row's end for both formats (15 -> 16 bytes, 20 bytes).
TEST_P(ImagePaintTest, PaintsThePictureOneToOneAndTheFaceBeyondIt) {
  image_->SetBounds(10, 10, 8, 6);
  image_->Picture().SetBitmap(PatternBitmap(5, 3, GetParam()));
  const QImage shown = WidgetOf(*image_)->grab().toImage();
  ASSERT_EQ(shown.size(), QSize(8, 6));
  for (int y = 0; y < 6; ++y) {
    for (int x = 0; x < 8; ++x) {
      const QColor expected = x < 5 && y < 3 ? AsQColor(PatternColour(x, y)) : AsQColor(clBtnFace);
      EXPECT_EQ(shown.pixelColor(x, y), expected) << "at " << x << "," << y;
    }
  }
}

// A paint of several rectangles, some across the picture's edge, one beyond it: each pixel
// of the region shows its picture pixel or the face, and nothing outside the region is touched.
TEST_P(ImagePaintTest, PaintsEachExposedRectangleInPlace) {
  image_->SetBounds(10, 10, 8, 6);
  image_->Picture().SetBitmap(PatternBitmap(5, 3, GetParam()));
  const QRegion region =
      QRegion(1, 0, 2, 6) + QRegion(0, 2, 8, 1) + QRegion(4, 0, 1, 1) + QRegion(6, 4, 2, 2);
  ASSERT_GE(region.rectCount(), 4);
  const QColor untouched(255, 0, 255);
  QImage shown(8, 6, QImage::Format_RGB32);
  shown.fill(untouched);
  WidgetOf(*image_)->render(&shown, QPoint(), region, QWidget::RenderFlags());
  for (int y = 0; y < 6; ++y) {
    for (int x = 0; x < 8; ++x) {
      const QColor expected = !region.contains(QPoint(x, y)) ? untouched
                              : x < 5 && y < 3               ? AsQColor(PatternColour(x, y))
                                                             : AsQColor(clBtnFace);
      EXPECT_EQ(shown.pixelColor(x, y), expected) << "at " << x << "," << y;
    }
  }
}

// 24-bit rows go to the screen several pixels at a time: areas of every width around those
// groups, from the picture's left edge and from inside it, show each pixel's own colour.
TEST_F(ImageTest, PaintsAreasOfEveryWidthOfA24BitPicturePixelForPixel) {
  constexpr int kWidth = 23;
  image_->SetBounds(10, 10, kWidth, 2);
  image_->Picture().SetBitmap(PatternBitmap(kWidth, 2, TPixelFormat::pf24bit));
  for (int left = 0; left < 3; ++left) {
    for (int width = 1; left + width <= kWidth; ++width) {
      QImage shown(kWidth, 2, QImage::Format_RGB32);
      shown.fill(Qt::black);
      WidgetOf(*image_)->render(&shown, QPoint(), QRegion(left, 0, width, 2),
                                QWidget::RenderFlags());
      for (int y = 0; y < 2; ++y) {
        for (int x = left; x < left + width; ++x) {
          // The area's top-left corner is drawn at the target's.
          ASSERT_EQ(shown.pixelColor(x - left, y), AsQColor(PatternColour(x, y)))
              << "at " << x << "," << y << " of an area from " << left << " of width " << width;
        }
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Formats, ImagePaintTest,
                         testing::Values(TPixelFormat::pf24bit, TPixelFormat::pf32bit));

struct MagnifiedPaintCase {
  TPixelFormat format;
  int magnification;
};

void PrintTo(const MagnifiedPaintCase& c, std::ostream* out) {
  *out << (c.format == TPixelFormat::pf24bit ? "24-bit" : "32-bit") << " x" << c.magnification;
}

class MagnifiedImagePaintTest : public ImageTest,
                                public testing::WithParamInterface<MagnifiedPaintCase> {};

// Blocks of m x m for each pixel, the grid over each block's last column and row from
// kGridMagnification on, and the face beyond the magnified picture, also for a region of
// several rectangles that start inside blocks.
TEST_P(MagnifiedImagePaintTest, PaintsEachPixelAsAWholeBlock) {
  const int m = GetParam().magnification;
  image_->SetBounds(10, 10, 5 * m + 3, 3 * m + 2);
  image_->Picture().SetBitmap(PatternBitmap(5, 3, GetParam().format));
  image_->SetMagnification(m);
  const QRegion region = QRegion(1, 1, 5 * m, m) + QRegion(m + 1, 0, 2, 3 * m + 2) +
                         QRegion(3 * m - 1, 2 * m - 1, 2 * m + 4, m + 3);
  const QColor untouched(255, 0, 255);
  QImage shown(5 * m + 3, 3 * m + 2, QImage::Format_RGB32);
  shown.fill(untouched);
  // The region's bounding rectangle lands at the offset given.
  WidgetOf(*image_)->render(&shown, region.boundingRect().topLeft(), region,
                            QWidget::RenderFlags());
  const bool grid = m >= TImage::kGridMagnification;
  for (int y = 0; y < shown.height(); ++y) {
    for (int x = 0; x < shown.width(); ++x) {
      QColor expected = AsQColor(clBtnFace);
      if (!region.contains(QPoint(x, y))) {
        expected = untouched;
      } else if (x < 5 * m && y < 3 * m) {
        expected = grid && (x % m == m - 1 || y % m == m - 1)
                       ? AsQColor(TImage::kGridColour)
                       : AsQColor(PatternColour(x / m, y / m));
      }
      ASSERT_EQ(shown.pixelColor(x, y), expected) << "at " << x << "," << y;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Blocks, MagnifiedImagePaintTest,
                         testing::Values(MagnifiedPaintCase{TPixelFormat::pf24bit, 2},
                                         MagnifiedPaintCase{TPixelFormat::pf32bit, 3},
                                         MagnifiedPaintCase{TPixelFormat::pf24bit, 8},
                                         MagnifiedPaintCase{TPixelFormat::pf32bit, 8},
                                         MagnifiedPaintCase{TPixelFormat::pf24bit, 16}));

class CrosshairPaintTest : public ImageTest,
                           public testing::WithParamInterface<MagnifiedPaintCase> {};

// The crosshair paints what TCanvas's inverting red dashed pen draws into a copy of the
// picture, its dashes counted from the picture's edges also where an exposed rectangle starts
// inside the picture; the picture's own pixels stay as they were.
TEST_P(CrosshairPaintTest, PaintsTheLinesTheCanvasDrawsIntoACopyOfThePicture) {
  constexpr int kWidth = 29;
  constexpr int kHeight = 23;
  constexpr int kColumn = 13;
  constexpr int kRow = 9;
  const int m = GetParam().magnification;
  image_->SetBounds(10, 10, kWidth * m, kHeight * m);
  image_->Picture().SetBitmap(PatternBitmap(kWidth, kHeight, GetParam().format));
  image_->SetMagnification(m);
  image_->SetCrosshair(kColumn, kRow);

  TBitmap crossed;
  crossed.Assign(*image_->Picture().Bitmap());
  TCanvas canvas(crossed);
  canvas.Pen().Color = clRed;
  canvas.Pen().Mode = pmNotXor;
  canvas.Pen().Style = psDash;
  canvas.MoveTo(0, kRow);
  canvas.LineTo(kWidth, kRow);
  canvas.MoveTo(kColumn, 0);
  canvas.LineTo(kColumn, kHeight);

  const bool grid = m >= TImage::kGridMagnification;
  const QColor untouched(255, 0, 255);
  // The whole view, and bands that start inside the picture across both lines.
  const std::vector<QRegion> regions = {
      QRegion(0, 0, kWidth * m, kHeight * m),
      QRegion(5 * m + 3, 0, 11 * m, kHeight * m) + QRegion(2 * m + 1, 4 * m + 1, 25 * m, 7 * m)};
  for (const QRegion& region : regions) {
    ASSERT_GE(region.rectCount(), 1);
    QImage shown(kWidth * m, kHeight * m, QImage::Format_RGB32);
    shown.fill(untouched);
    WidgetOf(*image_)->render(&shown, region.boundingRect().topLeft(), region,
                              QWidget::RenderFlags());
    for (int y = 0; y < shown.height(); ++y) {
      for (int x = 0; x < shown.width(); ++x) {
        const QColor expected = !region.contains(QPoint(x, y)) ? untouched
                                : grid && (x % m == m - 1 || y % m == m - 1)
                                    ? AsQColor(TImage::kGridColour)
                                    : AsQColor(crossed.Pixel(x / m, y / m));
        ASSERT_EQ(shown.pixelColor(x, y), expected)
            << "at " << x << "," << y << " of a region of " << region.rectCount();
      }
    }
  }
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      ASSERT_EQ(image_->Picture().Bitmap()->Pixel(x, y), PatternColour(x, y)) << x << "," << y;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Magnifications, CrosshairPaintTest,
                         testing::Values(MagnifiedPaintCase{TPixelFormat::pf24bit, 1},
                                         MagnifiedPaintCase{TPixelFormat::pf32bit, 1},
                                         MagnifiedPaintCase{TPixelFormat::pf24bit, 8},
                                         MagnifiedPaintCase{TPixelFormat::pf32bit, 8}));

TEST_F(ImageTest, MagnifiedTheViewGrowsAndRepaintsTheBlocksOfWhatChanged) {
  image_->SetAutoSize(true);
  image_->Picture().SetBitmap(PatternBitmap(40, 30, TPixelFormat::pf24bit));
  image_->SetMagnification(4);
  EXPECT_EQ(image_->Width(), 160);
  EXPECT_EQ(image_->Height(), 120);
  EXPECT_EQ(image_->Picture().Bitmap()->Width(), 40);
  ShowForm();
  PaintRecorder recorder(WidgetOf(*image_));
  Application->ProcessMessages();
  recorder.painted = QRegion();
  image_->Canvas().MoveTo(10, 20);
  image_->Canvas().LineTo(15, 20);
  ASSERT_TRUE(QTest::qWaitFor([&] { return !recorder.painted.isEmpty(); }));
  EXPECT_EQ(recorder.painted, QRegion(40, 80, 20, 4));
  image_->SetMagnification(1);
  EXPECT_EQ(image_->Width(), 40);
}

TEST_F(ImageTest, MagnifiedMousePositionsArePicturePixels) {
  image_->SetAutoSize(true);
  image_->Picture().SetBitmap(PatternBitmap(25, 15, TPixelFormat::pf24bit));
  image_->SetMagnification(4);
  ShowForm();
  RecordMouse();
  QWidget* view = WidgetOf(*image_);
  QTest::mouseMove(view, QPoint(7, 4));
  QTest::mousePress(view, Qt::LeftButton, {}, QPoint(99, 59));
  // From outside, left of and above the view: negative, a block at a time.
  QTest::mouseMove(view, QPoint(-1, -4));
  QTest::mouseMove(view, QPoint(-5, 3));
  QTest::mouseRelease(view, Qt::LeftButton, {}, QPoint(98, 58));
  // Right of the magnified view, a right drag's moves do not count.
  QTest::mousePress(view, Qt::RightButton, {}, QPoint(50, 30));
  QTest::mouseMove(view, QPoint(100, 30));
  QTest::mouseMove(view, QPoint(99, 30));
  QTest::mouseRelease(view, Qt::RightButton, {}, QPoint(103, 30));
  EXPECT_EQ(events_,
            (std::vector<std::string>{"move 1,1", "down left 24,14 +L", "move -1,-1 +L",
                                      "move -2,0 +L", "up left 24,14", "click",
                                      "down right 12,7 +R", "move 24,7 +R", "up right 25,7"}));
}

TEST_F(ImageTest, TheWheelReachesItsHandlerInBothKindsOfPixelsOrGoesOnToTheWindow) {
  image_->SetAutoSize(true);
  image_->Picture().SetBitmap(PatternBitmap(25, 15, TPixelFormat::pf24bit));
  image_->SetMagnification(4);
  QWidget* view = WidgetOf(*image_);
  const auto turn = [view](QPoint angle, QPoint pixels, Qt::KeyboardModifiers keys) {
    const QPointF at(41.5, 22.25);
    QWheelEvent event(at, view->mapToGlobal(at), pixels, angle, Qt::NoButton, keys,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(view, &event);
    return event.isAccepted();
  };
  EXPECT_FALSE(turn({0, 120}, {}, {}));
  std::vector<TMouseWheel> seen;
  image_->OnMouseWheel = [&](TObject* sender, const TMouseWheel& wheel) {
    EXPECT_EQ(sender, image_);
    seen.emplace_back(wheel);
  };
  EXPECT_TRUE(turn({-15, 120}, {2, -3}, Qt::ControlModifier | Qt::ShiftModifier));
  ASSERT_EQ(seen.size(), 1u);
  const TMouseWheel& wheel = seen.front();
  EXPECT_EQ(wheel.shift, ssCtrl | ssShift);
  EXPECT_EQ(wheel.angleX, -15);
  EXPECT_EQ(wheel.angleY, 120);
  EXPECT_EQ(wheel.pixelsX, 2);
  EXPECT_EQ(wheel.pixelsY, -3);
  EXPECT_EQ(wheel.surfaceX, 41);
  EXPECT_EQ(wheel.surfaceY, 22);
  EXPECT_EQ(wheel.x, 10);
  EXPECT_EQ(wheel.y, 5);
}

TEST_F(ImageTest, WithoutPixelsTheViewShowsTheFace) {
  image_->Picture().SetBitmap(std::make_unique<TBitmap>());
  const QImage shown = WidgetOf(*image_)->grab().toImage();
  EXPECT_EQ(shown.pixelColor(0, 0), AsQColor(clBtnFace));
  EXPECT_EQ(shown.pixelColor(99, 59), AsQColor(clBtnFace));
}

TEST_F(ImageTest, RepaintsOnlyWhatChanged) {
  image_->SetBounds(10, 10, 400, 300);
  image_->Picture().SetBitmap(PatternBitmap(400, 300, TPixelFormat::pf24bit));
  ShowForm();
  PaintRecorder recorder(WidgetOf(*image_));
  Application->ProcessMessages();
  recorder.painted = QRegion();

  // A change of 20 pixels in row 20.
  image_->Canvas().MoveTo(10, 20);
  image_->Canvas().LineTo(30, 20);
  ASSERT_TRUE(QTest::qWaitFor([&] { return !recorder.painted.isEmpty(); }));
  EXPECT_EQ(recorder.painted, QRegion(10, 20, 20, 1));

  // A crosshair: one row and one column of the picture.
  recorder.painted = QRegion();
  TCanvas& canvas = image_->Canvas();
  canvas.MoveTo(0, 150);
  canvas.LineTo(400, 150);
  canvas.MoveTo(200, 0);
  canvas.LineTo(200, 300);
  ASSERT_TRUE(QTest::qWaitFor([&] { return !recorder.painted.isEmpty(); }));
  EXPECT_TRUE(recorder.painted.contains(QPoint(0, 150)));
  EXPECT_TRUE(recorder.painted.contains(QPoint(200, 0)));
  EXPECT_FALSE(recorder.painted.contains(QPoint(100, 100)));
  qint64 area = 0;
  for (const QRect& rect : recorder.painted) {
    area += qint64{rect.width()} * rect.height();
  }
  EXPECT_LE(area, 400 * 3 + 300 * 3);
}

TEST_F(ImageTest, AutoSizeFollowsOnlyPicturesWithPixels) {
  image_->SetAutoSize(true);
  image_->Picture().Clear();
  EXPECT_EQ(image_->Width(), 100);
  image_->Picture().SetBitmap(std::make_unique<TBitmap>());
  EXPECT_EQ(image_->Width(), 100);
  EXPECT_EQ(image_->Height(), 60);
  image_->Picture().Assign(*PatternBitmap(500, 20, TPixelFormat::pf24bit));
  EXPECT_EQ(image_->Width(), 500);
  EXPECT_EQ(image_->Height(), 20);
  EXPECT_EQ(form_->HorzScrollBar().Range(), 510);

  image_->SetAutoSize(false);
  image_->Picture().Assign(*PatternBitmap(40, 40, TPixelFormat::pf24bit));
  EXPECT_EQ(image_->Width(), 500);
  image_->SetAutoSize(true);
  EXPECT_EQ(image_->Width(), 40);
  EXPECT_EQ(image_->Height(), 40);
}

TEST_F(ImageTest, CanvasGivesAPictureWithoutRasterAWhiteOneOfTheViewSize) {
  TCanvas& canvas = image_->Canvas();
  const TBitmap* bitmap = image_->Picture().Bitmap();
  ASSERT_NE(bitmap, nullptr);
  EXPECT_EQ(&canvas, &image_->Picture().Canvas());
  EXPECT_EQ(bitmap->Width(), 100);
  EXPECT_EQ(bitmap->Height(), 60);
  EXPECT_EQ(bitmap->PixelFormat(), pfDevice);
  EXPECT_EQ(bitmap->Pixel(0, 0), clWhite);
  EXPECT_EQ(bitmap->Pixel(99, 59), clWhite);
}

TEST_F(ImageTest, CanvasLeavesAnExistingRasterAsItIs) {
  image_->Picture().SetBitmap(std::make_unique<TBitmap>());
  image_->Canvas().LineTo(10, 10);
  EXPECT_TRUE(image_->Picture().Bitmap()->Empty());

  image_->Picture().SetBitmap(PatternBitmap(5, 5, TPixelFormat::pf24bit));
  const TBitmap* before = image_->Picture().Bitmap();
  image_->Canvas();
  EXPECT_EQ(image_->Picture().Bitmap(), before);
  EXPECT_EQ(before->Width(), 5);
  EXPECT_EQ(before->Pixel(4, 4), PatternColour(4, 4));
}

TEST_F(ImageTest, LeftPressKeepsReportingMovesFromOutside) {
  RecordMouse();
  QWidget* view = WidgetOf(*image_);
  QTest::mousePress(view, Qt::LeftButton, Qt::ShiftModifier, QPoint(5, 5));
  QTest::mouseMove(view, QPoint(-3, -7));
  QTest::mouseRelease(view, Qt::LeftButton, {}, QPoint(-3, -7));
  EXPECT_EQ(events_,
            (std::vector<std::string>{"down left 5,5 shift +L", "move -3,-7 +L", "up left -3,-7"}));
}

TEST_F(ImageTest, ClickOnlyWhenTheLeftReleaseIsOverTheView) {
  RecordMouse();
  QWidget* view = WidgetOf(*image_);
  QTest::mouseClick(view, Qt::LeftButton, {}, QPoint(5, 5));
  QTest::mousePress(view, Qt::LeftButton, {}, QPoint(5, 5));
  QTest::mouseRelease(view, Qt::LeftButton, {}, QPoint(100, 5));
  QTest::mouseClick(view, Qt::RightButton, {}, QPoint(5, 5));
  EXPECT_EQ(events_, (std::vector<std::string>{"down left 5,5 +L", "up left 5,5", "click",
                                               "down left 5,5 +L", "up left 100,5",
                                               "down right 5,5 +R", "up right 5,5"}));
}

TEST_F(ImageTest, RightButtonMovesCountOnlyOverTheViewButItsReleaseAlways) {
  RecordMouse();
  QWidget* view = WidgetOf(*image_);
  QTest::mousePress(view, Qt::RightButton, {}, QPoint(30, 30));
  QTest::mouseMove(view, QPoint(150, 30));
  QTest::mouseMove(view, QPoint(40, -1));
  QTest::mouseMove(view, QPoint(99, 59));
  QTest::mouseRelease(view, Qt::RightButton, {}, QPoint(300, 300));
  EXPECT_EQ(events_,
            (std::vector<std::string>{"down right 30,30 +R", "move 99,59 +R", "up right 300,300"}));
}

TEST_F(ImageTest, SecondPressOfADoubleClickIsAPressWithoutClick) {
  RecordMouse();
  QWidget* view = WidgetOf(*image_);
  QTest::mouseClick(view, Qt::LeftButton, {}, QPoint(5, 5));
  QTest::mouseDClick(view, Qt::LeftButton, {}, QPoint(5, 5));
  QTest::mouseRelease(view, Qt::LeftButton, {}, QPoint(5, 5));
  EXPECT_EQ(events_, (std::vector<std::string>{"down left 5,5 +L", "up left 5,5", "click",
                                               "down left 5,5 +L double", "up left 5,5"}));
}

TEST_F(ImageTest, MovesWithoutButtonsAreReported) {
  RecordMouse();
  QMouseEvent move(QEvent::MouseMove, QPointF(7, 8), QPointF(7, 8), Qt::NoButton, Qt::NoButton,
                   Qt::NoModifier);
  QApplication::sendEvent(WidgetOf(*image_), &move);
  EXPECT_EQ(events_, std::vector<std::string>{"move 7,8"});
}

// The position in the window is the exact one, the position in the widget a rounding of it;
// moves that Qt makes up after a window change carry no position in the window.
TEST_F(ImageTest, PositionsAreThePixelUnderThePointerWhereTheWindowPositionTellsIt) {
  RecordMouse();
  QWidget* view = WidgetOf(*image_);
  const QPointF origin = view->mapTo(view->window(), QPoint(0, 0));
  QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 5), origin + QPointF(4.75, 5.25),
                    view->mapToGlobal(QPointF(5, 5)), Qt::LeftButton, Qt::LeftButton,
                    Qt::NoModifier);
  QApplication::sendEvent(view, &press);
  QMouseEvent madeUp(QEvent::MouseMove, QPointF(7, 8), QPointF(-1, -1),
                     view->mapToGlobal(QPointF(7, 8)), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(view, &madeUp);
  EXPECT_EQ(events_, (std::vector<std::string>{"down left 4,5 +L", "move 7,8"}));
}

// Through the window system's path, where Qt itself routes events to the grabbing widget.
TEST_F(ImageTest, OnScreenTheGrabsFollowTheRules) {
  ShowForm();
  RecordMouse();
  QWindow* window = WindowOf(*form_)->windowHandle();
  QTest::mouseMove(window, QPoint(15, 15));
  events_.clear();
  QTest::mousePress(window, Qt::LeftButton, {}, QPoint(15, 15));
  QTest::mouseMove(window, QPoint(12, 2));
  QTest::mouseRelease(window, Qt::LeftButton, {}, QPoint(12, 2));
  QTest::mouseMove(window, QPoint(15, 15));
  QTest::mousePress(window, Qt::RightButton, {}, QPoint(15, 15));
  QTest::mouseMove(window, QPoint(250, 150));
  QTest::mouseRelease(window, Qt::RightButton, {}, QPoint(250, 150));
  EXPECT_EQ(events_,
            (std::vector<std::string>{"down left 5,5 +L", "move 2,-8 +L", "up left 2,-8",
                                      "move 5,5", "down right 5,5 +R", "up right 240,140"}));
}

}  // namespace
