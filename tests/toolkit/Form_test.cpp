#include "toolkit/Form.h"

#include "tests/support/FormBounds.h"
#include "toolkit/Application.h"
#include "toolkit/Control.h"
#include "toolkit/qt/Widgets.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QDropEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPalette>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QUrl>
#include <QWidget>

#include <ostream>
#include <stdexcept>

#include <string>
#include <vector>

namespace {

// The plainest control: a bare widget with bounds.
class TestControl : public TControl {
public:
  explicit TestControl(TForm& owner) : TControl(owner, new QWidget(ContentOf(owner))) {}
};

QScrollBar* QtScrollBar(const TForm& form, Qt::Orientation orientation) {
  for (QScrollBar* bar : WindowOf(form)->findChildren<QScrollBar*>()) {
    if (bar->orientation() == orientation) {
      return bar;
    }
  }
  return nullptr;
}

// Where a control's top-left corner is in the window: its content position less the scroll.
QPoint OnScreen(const TControl& control, const TForm& form) {
  return WidgetOf(control)->mapTo(WindowOf(form), QPoint(0, 0));
}

// The main window's design: outer 728x745 with the 4096x4096 image view at 136,0. The form
// is created through the application, so it has had its first sizing.
class FormTest : public testing::Test {
protected:
  void SetUp() override {
    Application->CreateForm(form_);
    form_->SetBounds(372, 136, 728, 745);
    view_ = form_->Create<TestControl>();
    view_->SetBounds(136, 0, 4096, 4096);
    form_->OnResize = [this](TObject*) {
      resizes_.push_back(std::to_string(form_->ClientWidth()) + "x" +
                         std::to_string(form_->ClientHeight()));
    };
  }

  void TearDown() override { Application->DestroyForms(); }

  TForm* form_ = nullptr;
  TForm* other_ = nullptr;
  TestControl* view_ = nullptr;
  std::vector<std::string> resizes_;
};

TEST_F(FormTest, FullViewGivesBothBarsAndTheirRanges) {
  EXPECT_EQ(form_->HorzScrollBar().Range(), 4232);
  EXPECT_EQ(form_->VertScrollBar().Range(), 4096);
  EXPECT_TRUE(form_->HorzScrollBar().Visible());
  EXPECT_TRUE(form_->VertScrollBar().Visible());
  EXPECT_EQ(form_->ClientWidth(), 728 - kFrameExtraWidth - kScrollBarThickness);
  EXPECT_EQ(form_->ClientWidth(), 695);
  EXPECT_EQ(form_->ClientHeight(), 745 - kFrameExtraHeight - kScrollBarThickness);
  EXPECT_EQ(form_->ClientHeight(), 689);
  // The real window is the client area with no bar shown, the bars placed inside it.
  EXPECT_EQ(WindowOf(*form_)->size(), QSize(712, 706));
  QScrollBar* horz = QtScrollBar(*form_, Qt::Horizontal);
  QScrollBar* vert = QtScrollBar(*form_, Qt::Vertical);
  ASSERT_NE(horz, nullptr);
  ASSERT_NE(vert, nullptr);
  EXPECT_TRUE(horz->isVisibleTo(WindowOf(*form_)));
  EXPECT_EQ(horz->geometry(), QRect(0, 689, 695, kScrollBarThickness));
  EXPECT_EQ(vert->geometry(), QRect(695, 0, kScrollBarThickness, 689));
  EXPECT_EQ(horz->maximum(), 4232 - 695);
  EXPECT_EQ(horz->pageStep(), 695);
  EXPECT_EQ(horz->singleStep(), 8);
  EXPECT_EQ(vert->maximum(), 4096 - 689);
  EXPECT_EQ(vert->pageStep(), 689);
  EXPECT_FALSE(horz->hasTracking());
}

TEST_F(FormTest, PositionsAreClampedAndMoveEveryControl) {
  TestControl* button = form_->Create<TestControl>();
  button->SetBounds(8, 8, 75, 25);
  struct Case {
    int requested;
    int horz;
    int vert;
  };
  const Case cases[] = {{-10, 0, 0}, {1000, 1000, 1000}, {100000, 3537, 3407}, {0, 0, 0}};
  for (const Case& c : cases) {
    form_->HorzScrollBar().SetPosition(c.requested);
    form_->VertScrollBar().SetPosition(c.requested);
    EXPECT_EQ(form_->HorzScrollBar().Position(), c.horz) << "requested " << c.requested;
    EXPECT_EQ(form_->VertScrollBar().Position(), c.vert) << "requested " << c.requested;
    EXPECT_EQ(QtScrollBar(*form_, Qt::Horizontal)->value(), c.horz);
    EXPECT_EQ(QtScrollBar(*form_, Qt::Vertical)->value(), c.vert);
    EXPECT_EQ(OnScreen(*view_, *form_), QPoint(136 - c.horz, -c.vert));
    EXPECT_EQ(OnScreen(*button, *form_), QPoint(8 - c.horz, 8 - c.vert));
    // Scrolling never changes a control's own position, which is in content coordinates.
    EXPECT_EQ(button->Left(), 8);
  }
}

TEST_F(FormTest, TheScrollBarsScrollTheForm) {
  QScrollBar* horz = QtScrollBar(*form_, Qt::Horizontal);
  horz->triggerAction(QAbstractSlider::SliderSingleStepAdd);
  EXPECT_EQ(form_->HorzScrollBar().Position(), 8);
  horz->triggerAction(QAbstractSlider::SliderPageStepAdd);
  EXPECT_EQ(form_->HorzScrollBar().Position(), 8 + 695);
  EXPECT_EQ(OnScreen(*view_, *form_), QPoint(136 - 703, 0));
}

// A margin is room beyond the farthest control that the scroll reaches too; each bar has its own.
TEST_F(FormTest, AScrollBarsMarginExtendsItsRangeBeyondTheControls) {
  form_->VertScrollBar().SetMargin(12);
  EXPECT_EQ(form_->VertScrollBar().Margin(), 12);
  EXPECT_EQ(form_->VertScrollBar().Range(), 4096 + 12);
  EXPECT_EQ(form_->HorzScrollBar().Range(), 4232);
  form_->VertScrollBar().SetPosition(5000);
  EXPECT_EQ(form_->VertScrollBar().Position(), 4096 + 12 - form_->ClientHeight());
  EXPECT_EQ(
      QtScrollBar(*form_, Qt::Vertical)->maximum() + QtScrollBar(*form_, Qt::Vertical)->pageStep(),
      4096 + 12);
  // A view that fits the 706 pixels of client height only without the margin now needs a bar.
  view_->SetBounds(136, 0, 400, 700);
  EXPECT_FALSE(form_->HorzScrollBar().Visible());
  EXPECT_TRUE(form_->VertScrollBar().Visible());
  form_->VertScrollBar().SetMargin(0);
  EXPECT_FALSE(form_->VertScrollBar().Visible());
}

TEST_F(FormTest, SmallViewNeedsNoBars) {
  view_->SetBounds(136, 0, 409, 409);
  TestControl* gauge = form_->Create<TestControl>();
  gauge->SetBounds(0, 376, 25, 313);
  EXPECT_EQ(form_->HorzScrollBar().Range(), 545);
  EXPECT_EQ(form_->VertScrollBar().Range(), 689);
  EXPECT_FALSE(form_->HorzScrollBar().Visible());
  EXPECT_FALSE(form_->VertScrollBar().Visible());
  EXPECT_EQ(form_->ClientWidth(), 712);
  EXPECT_EQ(form_->ClientHeight(), 706);
  form_->VertScrollBar().SetPosition(50);
  EXPECT_EQ(form_->VertScrollBar().Position(), 0);
}

TEST_F(FormTest, HiddenControlsDoNotCountInTheRanges) {
  view_->SetVisible(false);
  EXPECT_EQ(form_->HorzScrollBar().Range(), 0);
  EXPECT_FALSE(form_->HorzScrollBar().Visible());
  view_->SetVisible(true);
  EXPECT_EQ(form_->HorzScrollBar().Range(), 4232);
}

TEST_F(FormTest, ShrinkingTheRangeClampsThePosition) {
  form_->HorzScrollBar().SetPosition(3000);
  view_->SetWidth(1000);
  EXPECT_EQ(form_->HorzScrollBar().Position(), 136 + 1000 - 695);
  EXPECT_EQ(OnScreen(*view_, *form_), QPoint(136 - 441, 0));
}

TEST_F(FormTest, ResizeRunsAtOnceInsideTheHandlerThatChangedTheBars) {
  std::vector<std::string> log;
  form_->OnResize = [&](TObject*) { log.emplace_back("resize"); };
  const TNotifyEvent zoom = [&](TObject*) {
    view_->SetBounds(136, 0, 409, 409);
    log.emplace_back("after the view shrank");
  };
  InvokeHandler(zoom, nullptr);
  EXPECT_EQ(log, (std::vector<std::string>{"resize", "after the view shrank"}));
}

TEST_F(FormTest, ResizeRunsOnlyWhenTheClientSizeChanges) {
  form_->SetWidth(729);
  EXPECT_EQ(resizes_, std::vector<std::string>{"696x689"});
  resizes_.clear();
  form_->SetBounds(0, 0, 729, 745);
  form_->SetHeight(745);
  view_->SetBounds(140, 0, 4000, 4000);
  EXPECT_TRUE(resizes_.empty());
  // Only a bar appearing, the window's size unchanged.
  view_->SetBounds(0, 0, 100, 100);
  EXPECT_EQ(resizes_, std::vector<std::string>{"713x706"});
}

// A resize handler that changes the controls re-enters the layout; the nested run leaves the
// final state (FormResize restores the full-size view when a zoom hides the bars).
TEST_F(FormTest, ResizeHandlerMayChangeTheControls) {
  form_->OnResize = [this](TObject*) {
    resizes_.push_back(std::to_string(form_->ClientWidth()) + "x" +
                       std::to_string(form_->ClientHeight()));
    view_->SetBounds(136, 0, 4096, 4096);
  };
  view_->SetBounds(136, 0, 409, 409);
  EXPECT_EQ(resizes_, (std::vector<std::string>{"712x706", "695x689"}));
  EXPECT_TRUE(form_->HorzScrollBar().Visible());
  EXPECT_TRUE(form_->VertScrollBar().Visible());
  EXPECT_EQ(form_->ClientWidth(), 695);
  EXPECT_TRUE(QtScrollBar(*form_, Qt::Horizontal)->isVisibleTo(WindowOf(*form_)));
  EXPECT_EQ(QtScrollBar(*form_, Qt::Horizontal)->maximum(), 4232 - 695);
}

TEST_F(FormTest, ClientSizeSetsTheOuterSize) {
  view_->SetBounds(0, 0, 409, 409);
  resizes_.clear();
  form_->SetClientSize(412, 441);
  EXPECT_EQ(form_->Width(), 412 + kFrameExtraWidth);
  EXPECT_EQ(form_->Height(), 441 + kFrameExtraHeight);
  EXPECT_EQ(form_->ClientWidth(), 412);
  EXPECT_EQ(form_->ClientHeight(), 441);
  EXPECT_EQ(WindowOf(*form_)->size(), QSize(412, 441));
  EXPECT_EQ(resizes_, std::vector<std::string>{"412x441"});
}

TEST_F(FormTest, UserResizingTheWindowUpdatesTheForm) {
  form_->Show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(WindowOf(*form_)));
  resizes_.clear();
  WindowOf(*form_)->resize(800, 600);
  EXPECT_TRUE(QTest::qWaitFor([&] { return form_->Width() == 816; }));
  EXPECT_EQ(form_->Height(), 639);
  EXPECT_EQ(form_->ClientWidth(), 800 - kScrollBarThickness);
  EXPECT_EQ(form_->ClientHeight(), 600 - kScrollBarThickness);
  EXPECT_EQ(resizes_, std::vector<std::string>{"783x583"});
  EXPECT_EQ(QtScrollBar(*form_, Qt::Horizontal)->maximum(), 4232 - 783);
}

TEST_F(FormTest, PaintRunsAfterEveryScrollAndRepaint) {
  int paints = 0;
  form_->OnPaint = [&](TObject*) { ++paints; };
  form_->HorzScrollBar().SetPosition(100);
  EXPECT_EQ(paints, 1);
  form_->Repaint();
  EXPECT_EQ(paints, 2);

  form_->Show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(WindowOf(*form_)));
  Application->ProcessMessages();
  paints = 0;
  form_->VertScrollBar().SetPosition(100);
  EXPECT_GE(paints, 1);
  paints = 0;
  form_->Repaint();
  EXPECT_EQ(paints, 1);
  // A paint of the window itself, as an uncovered part would get.
  paints = 0;
  ContentOf(*form_)->repaint();
  EXPECT_EQ(paints, 1);
}

TEST_F(FormTest, ShowRunsOnShowOnlyFromHidden) {
  std::vector<bool> visibleDuringShow;
  form_->OnShow = [&](TObject*) { visibleDuringShow.push_back(form_->Visible()); };
  EXPECT_FALSE(form_->Visible());
  form_->Show();
  EXPECT_TRUE(form_->Visible());
  form_->Show();
  EXPECT_EQ(visibleDuringShow, std::vector<bool>{false});
  form_->Hide();
  EXPECT_FALSE(form_->Visible());
  form_->Show();
  EXPECT_EQ(visibleDuringShow, (std::vector<bool>{false, false}));
}

TEST_F(FormTest, ClosingAnotherFormOnlyHidesIt) {
  TForm* other = nullptr;
  Application->CreateForm(other);
  ASSERT_NE(Application->MainForm(), other);
  other->SetCaption("Form3");
  other->Show();
  other->Close();
  EXPECT_FALSE(other->Visible());
  other->Show();
  // The window system's close button.
  WindowOf(*other)->close();
  EXPECT_FALSE(other->Visible());
  EXPECT_EQ(other->Caption(), "Form3");
  other->Show();
  EXPECT_TRUE(other->Visible());
}

TEST_F(FormTest, OpacityAppliesOnlyWhileAlphaBlendIsOn) {
  form_->SetAlphaBlendValue(120);
  EXPECT_DOUBLE_EQ(WindowOf(*form_)->windowOpacity(), 1.0);
  form_->SetAlphaBlend(true);
  EXPECT_NEAR(WindowOf(*form_)->windowOpacity(), 120 / 255.0, 0.005);
  form_->SetAlphaBlendValue(255);
  EXPECT_DOUBLE_EQ(WindowOf(*form_)->windowOpacity(), 1.0);
  form_->SetAlphaBlendValue(120);
  form_->SetAlphaBlend(false);
  EXPECT_EQ(form_->AlphaBlendValue(), 120);
  EXPECT_DOUBLE_EQ(WindowOf(*form_)->windowOpacity(), 1.0);
}

TEST_F(FormTest, StayOnTopRebuildsTheWindowAsNewlyShown) {
  form_->SetBounds(81, 107, 428, 480);
  form_->SetAlphaBlend(true);
  form_->SetAlphaBlendValue(120);
  form_->HorzScrollBar().SetPosition(300);
  int shows = 0;
  form_->OnShow = [&](TObject*) { ++shows; };
  form_->Show();
  shows = 0;

  form_->SetFormStyle(fsStayOnTop);
  EXPECT_EQ(shows, 1);
  EXPECT_TRUE(form_->Visible());
  EXPECT_TRUE(WindowOf(*form_)->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
  EXPECT_EQ(WindowOf(*form_)->size(), QSize(428 - kFrameExtraWidth, 480 - kFrameExtraHeight));
  EXPECT_EQ(form_->Width(), 428);
  EXPECT_EQ(form_->Left(), 81);
  EXPECT_NEAR(WindowOf(*form_)->windowOpacity(), 120 / 255.0, 0.005);
  EXPECT_EQ(view_->Width(), 4096);
  EXPECT_EQ(form_->HorzScrollBar().Position(), 300);
  EXPECT_TRUE(WidgetOf(*view_)->isVisible());

  form_->SetFormStyle(fsStayOnTop);
  EXPECT_EQ(shows, 1);
  form_->SetFormStyle(fsNormal);
  EXPECT_EQ(shows, 2);
  EXPECT_FALSE(WindowOf(*form_)->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
  EXPECT_TRUE(form_->Visible());
}

TEST_F(FormTest, SingleBorderFixesTheWindowSize) {
  form_->SetBorderStyle(bsSingle);
  form_->SetClientSize(412, 441);
  EXPECT_EQ(WindowOf(*form_)->minimumSize(), QSize(412, 441));
  EXPECT_EQ(WindowOf(*form_)->maximumSize(), QSize(412, 441));
  form_->SetBorderStyle(bsSizeable);
  EXPECT_EQ(WindowOf(*form_)->minimumSize(), QSize(0, 0));
  EXPECT_EQ(WindowOf(*form_)->maximumSize(), QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
}

TEST_F(FormTest, CaptionColourAndFontReachTheWindow) {
  form_->SetCaption("Навагатор");
  EXPECT_EQ(WindowOf(*form_)->windowTitle(), QString::fromUtf8("Навагатор"));
  EXPECT_EQ(form_->Caption(), "Навагатор");

  form_->SetColor(TColor::FromChannels(10, 20, 30));
  EXPECT_EQ(ContentOf(*form_)->palette().color(QPalette::Window), QColor(10, 20, 30));
  EXPECT_TRUE(ContentOf(*form_)->autoFillBackground());

  form_->SetFont(TFont{"Arial", -13, true});
  EXPECT_EQ(WindowOf(*form_)->font().pixelSize(), 13);
  EXPECT_TRUE(WindowOf(*form_)->font().bold());
  EXPECT_EQ(WidgetOf(*view_)->font().pixelSize(), 13);
}

TEST_F(FormTest, FocusFollowsTheTabOrder) {
  std::vector<TestControl*> controls;
  for (int i = 0; i < 3; ++i) {
    controls.push_back(form_->Create<TestControl>());
    WidgetOf(*controls.back())->setFocusPolicy(Qt::TabFocus);
  }
  controls[0]->SetTabOrder(2);
  controls[1]->SetTabOrder(0);
  controls[2]->SetTabOrder(1);
  EXPECT_EQ(WidgetOf(*controls[1])->nextInFocusChain(), WidgetOf(*controls[2]));
  EXPECT_EQ(WidgetOf(*controls[2])->nextInFocusChain(), WidgetOf(*controls[0]));
}

TEST_F(FormTest, MouseMoveReportsOnlyTheFormsOwnSurface) {
  view_->SetBounds(136, 0, 409, 409);
  std::vector<QPoint> moves;
  form_->OnMouseMove = [&](TObject* sender, TShiftState, int x, int y) {
    EXPECT_EQ(sender, form_);
    moves.emplace_back(x, y);
  };
  // A child that tracks the mouse but leaves moves to its parent.
  WidgetOf(*view_)->setMouseTracking(true);
  auto move = [](QWidget* widget, QPoint position) {
    QMouseEvent event(QEvent::MouseMove, position, widget->mapToGlobal(position), Qt::NoButton,
                      Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
  };
  move(ContentOf(*form_), QPoint(20, 500));
  move(WidgetOf(*view_), QPoint(5, 5));
  EXPECT_EQ(moves, std::vector<QPoint>{QPoint(20, 500)});
}

// A drag entering the window and dropping there, as the window system hands them over;
// returns whether the window took the drag and the drop.
std::pair<bool, bool> DragAndDrop(QWidget* window, const QList<QUrl>& urls) {
  QMimeData data;
  data.setUrls(urls);
  QDragEnterEvent enter(QPoint(200, 100), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(window, &enter);
  QDropEvent drop(QPointF(200, 100), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(window, &drop);
  return {enter.isAccepted(), drop.isAccepted()};
}

using Drops = std::vector<std::vector<std::string>>;

TEST_F(FormTest, DroppedLocalFilesReachTheHandlerOnceTheDropHasEnded) {
  Drops drops;
  form_->OnDropFiles = [&](TObject* sender, const std::vector<std::string>& files) {
    EXPECT_EQ(sender, form_);
    drops.push_back(files);
  };
  const auto [entered, dropped] = DragAndDrop(
      WindowOf(*form_), {QUrl::fromLocalFile("/tmp/a b.png"), QUrl("https://example.com/c.png"),
                         QUrl::fromLocalFile("/tmp/Навагатор.jpg")});
  EXPECT_TRUE(entered);
  EXPECT_TRUE(dropped);
  EXPECT_TRUE(drops.empty()) << "the handler ran inside the drop";
  QApplication::processEvents();
  // Only local files, in the drag's order.
  EXPECT_EQ(drops, (Drops{{"/tmp/a b.png", "/tmp/Навагатор.jpg"}}));
}

TEST_F(FormTest, DropsWithoutALocalFileOrAHandlerAreRefused) {
  Drops drops;
  EXPECT_EQ(DragAndDrop(WindowOf(*form_), {QUrl::fromLocalFile("/tmp/a.png")}),
            std::pair(false, false))
      << "taken without a handler";
  form_->OnDropFiles = [&](TObject*, const std::vector<std::string>& files) {
    drops.push_back(files);
  };
  EXPECT_EQ(DragAndDrop(WindowOf(*form_), {QUrl("https://example.com/c.png")}),
            std::pair(false, false));
  EXPECT_EQ(DragAndDrop(WindowOf(*form_), {}), std::pair(false, false));
  QApplication::processEvents();
  EXPECT_TRUE(drops.empty());
}

TEST_F(FormTest, AnErrorInTheDropHandlerReachesTheErrorBoundary) {
  std::vector<std::string> messages;
  Application->SetMessageSink(
      [&](const std::string&, const std::string& text) { messages.push_back(text); });
  form_->OnDropFiles = [](TObject*, const std::vector<std::string>& files) {
    throw std::runtime_error("Cannot open " + files.front());
  };
  DragAndDrop(WindowOf(*form_), {QUrl::fromLocalFile("/tmp/a.png")});
  QApplication::processEvents();
  Application->SetMessageSink({});
  EXPECT_EQ(messages, std::vector<std::string>{"Cannot open /tmp/a.png."});
}

void SetBoundsOf(TForm& form, const FormBounds& bounds) {
  form.SetBounds(bounds[0], bounds[1], bounds[2], bounds[3]);
}

// Where a form opens on the tests' 1920x1200 desktop screen: where it fits it keeps its place
// and size; where not it moves, and only if it must shrinks.
struct OpeningCase {
  const char* name;
  FormBounds requested;
  FormBounds shown;
};

void PrintTo(const OpeningCase& c, std::ostream* os) {
  *os << c.name;
}

class FormOpeningTest : public FormTest, public testing::WithParamInterface<OpeningCase> {};

TEST_P(FormOpeningTest, LiesWhollyOnTheScreen) {
  ASSERT_EQ(QGuiApplication::primaryScreen()->availableGeometry(), QRect(0, 0, 1920, 1200));
  const OpeningCase& c = GetParam();
  SetBoundsOf(*form_, c.requested);
  form_->ShowInactive();
  EXPECT_EQ(BoundsOf(*form_), c.shown);
  EXPECT_EQ(WindowOf(*form_)->pos(), QPoint(c.shown[0], c.shown[1]));
  EXPECT_EQ(WindowOf(*form_)->size(),
            QSize(c.shown[2] - kFrameExtraWidth, c.shown[3] - kFrameExtraHeight));
}

TEST_P(FormOpeningTest, AlsoWhenShownWithTheKeyboard) {
  const OpeningCase& c = GetParam();
  SetBoundsOf(*form_, c.requested);
  form_->Show();
  EXPECT_EQ(BoundsOf(*form_), c.shown);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FormOpeningTest,
    testing::Values(OpeningCase{"fits", {372, 136, 728, 745}, {372, 136, 728, 745}},
                    OpeningCase{"fills the screen", {0, 0, 1920, 1200}, {0, 0, 1920, 1200}},
                    OpeningCase{"past the right", {1500, 100, 728, 745}, {1192, 100, 728, 745}},
                    OpeningCase{"past the top left", {-40, -8, 728, 745}, {0, 0, 728, 745}},
                    OpeningCase{"too tall", {100, 900, 728, 2000}, {100, 0, 728, 1200}},
                    OpeningCase{"too large", {-9, -9, 3000, 3000}, {0, 0, 1920, 1200}}));

TEST_F(FormTest, AFormShownAgainIsPlacedAgain) {
  form_->Show();
  form_->Hide();
  form_->SetBounds(1800, 136, 728, 745);
  form_->Show();
  EXPECT_EQ(BoundsOf(*form_), (FormBounds{1920 - 728, 136, 728, 745}));
}

// The window system reports that the screen's available area changed (a panel appeared, the
// screen was resized): a shown form that no longer fits moves and shrinks into the new area,
// its content scrolling; a hidden one waits for its next show.
TEST_F(FormTest, ANewScreenAreaPlacesTheShownFormsAgain) {
  Application->CreateForm(other_);
  other_->SetBounds(600, 500, 400, 300);
  form_->Show();
  QScreen* screen = WindowOf(*form_)->screen();
  emit screen->availableGeometryChanged(QRect(0, 40, 1024, 600));
  EXPECT_EQ(BoundsOf(*form_), (FormBounds{296, 40, 728, 600}));
  EXPECT_EQ(form_->ClientHeight(), 600 - kFrameExtraHeight - kScrollBarThickness);
  EXPECT_TRUE(form_->VertScrollBar().Visible());
  EXPECT_EQ(BoundsOf(*other_), (FormBounds{600, 500, 400, 300}));

  // Back to the whole screen: the form stays where it now fits.
  emit screen->availableGeometryChanged(QRect(0, 0, 1920, 1200));
  EXPECT_EQ(BoundsOf(*form_), (FormBounds{296, 40, 728, 600}));
}

}  // namespace
