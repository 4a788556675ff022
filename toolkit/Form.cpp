#include "toolkit/Form.h"

#include "toolkit/Control.h"
#include "toolkit/ErrorBoundary.h"
#include "toolkit/ScreenFit.h"
#include "toolkit/ScrollLayout.h"
#include "toolkit/qt/FileDropTarget.h"
#include "toolkit/qt/FormContent.h"
#include "toolkit/qt/FormWindow.h"
#include "toolkit/qt/QtColour.h"
#include "toolkit/qt/QtFont.h"
#include "toolkit/qt/Widgets.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeySequence>
#include <QPalette>
#include <QRect>
#include <QScreen>
#include <QScrollBar>
#include <QShortcut>
#include <QSignalBlocker>
#include <QString>

#include <algorithm>
#include <vector>

struct TForm::Impl {
  std::unique_ptr<FormWindow> window;
  // Clips the content to the client area.
  QWidget* viewport = nullptr;
  FormContent* content = nullptr;
  QScrollBar* horzBar = nullptr;
  QScrollBar* vertBar = nullptr;
  int clientWidth = 0;
  int clientHeight = 0;
  // OnResize runs from the first sizing on, whenever the client size differs from the one it
  // last reported.
  bool sized = false;
  int reportedWidth = -1;
  int reportedHeight = -1;
  // Paint passes of the window so far.
  int paints = 0;
};

namespace {

// bar's channel spans 0..range - extent; extent pixels of content are visible at a time.
void PlaceScrollBar(QScrollBar& bar, const QRect& geometry, bool visible, int range, int extent,
                    int position) {
  const QSignalBlocker blocker(bar);
  bar.setRange(0, std::max(0, range - extent));
  bar.setPageStep(extent);
  bar.setValue(position);
  bar.setGeometry(geometry);
  bar.setVisible(visible);
}

void ApplyOpacity(QWidget& window, bool alphaBlend, std::uint8_t value) {
  window.setWindowOpacity(alphaBlend ? value / 255.0 : 1.0);
}

TRect ToTRect(const QRect& rect) {
  return {rect.left(), rect.top(), rect.left() + rect.width(), rect.top() + rect.height()};
}

TRect OuterBounds(const TForm& form) {
  return {form.Left(), form.Top(), form.Left() + form.Width(), form.Top() + form.Height()};
}

// Moves, and where it must shrinks, the form so that it lies wholly inside area, frame
// included; a form that lies inside already keeps its place and size.
void FitInto(TForm& form, const TRect& area) {
  const TRect bounds = OuterBounds(form);
  const TRect fitted = FitInside(bounds, area);
  if (fitted != bounds) {
    form.SetBounds(fitted.Left, fitted.Top, fitted.Width(), fitted.Height());
  }
}

// The same on the screen the form is about to open on.
void FitOnItsScreen(TForm& form) {
  std::vector<TRect> areas;
  for (const QScreen* screen : QGuiApplication::screens()) {
    areas.push_back(ToTRect(screen->availableGeometry()));
  }
  if (areas.empty()) {
    return;
  }
  FitInto(form, areas[AreaToOpenOn(OuterBounds(form), areas)]);
}

}  // namespace

TForm::TForm() : impl_(std::make_unique<Impl>()) {
  Impl& impl = *impl_;
  impl.window = std::make_unique<FormWindow>();
  impl.window->OnPainted = [this] { WindowPainted(); };
  impl.window->OnResized = [this](int clientWidth, int clientHeight) {
    WindowResized(clientWidth, clientHeight);
  };
  impl.window->OnMoved = [this](int left, int top) {
    left_ = left;
    top_ = top;
  };
  impl.window->OnCloseRequested = [this] { Close(); };
  impl.window->OnScreenAreaChanged = [this](const QRect& area) { FitInto(*this, ToTRect(area)); };
  QWidget* window = impl.window.get();
  // A window that comes up without the keyboard, as the colour-info window after a pick, still
  // explains its controls.
  window->setAttribute(Qt::WA_AlwaysShowToolTips);
  impl.viewport = new QWidget(window);
  impl.content = new FormContent(impl.viewport);
  impl.content->OnChildBoundsChanged = [this] { ChildBoundsChanged(); };
  impl.content->OnChildTabOrderChanged = [this] { ChildTabOrderChanged(); };
  impl.content->OnMouseMove = [this](TShiftState shift, int x, int y) {
    InvokeHandler(OnMouseMove, this, shift, x, y);
  };
  impl.horzBar = new QScrollBar(Qt::Horizontal, window);
  impl.vertBar = new QScrollBar(Qt::Vertical, window);
  for (QScrollBar* bar : {impl.horzBar, impl.vertBar}) {
    // Dragging the thumb scrolls when it is released, not while it moves.
    bar->setTracking(false);
    bar->setSingleStep(horzScrollBar_.Increment());
  }
  QObject::connect(impl.horzBar, &QScrollBar::valueChanged, window,
                   [this](int position) { horzScrollBar_.SetPosition(position); });
  QObject::connect(impl.vertBar, &QScrollBar::valueChanged, window,
                   [this](int position) { vertScrollBar_.SetPosition(position); });
  SetColor(colour_);
  SetFont(font_);
  UpdateLayout();
  AcceptFileDrops(
      *window, [this] { return static_cast<bool>(OnDropFiles); },
      [this](const std::vector<std::string>& files) { InvokeHandler(OnDropFiles, this, files); });
}

// The components go first (they are declared after impl_), deleting their widgets while the
// window that holds them still exists.
TForm::~TForm() = default;

std::string TForm::Caption() const {
  return impl_->window->windowTitle().toStdString();
}

void TForm::SetCaption(const std::string& caption) {
  impl_->window->setWindowTitle(QString::fromStdString(caption));
}

void TForm::SetBounds(int left, int top, int width, int height) {
  if (left != left_ || top != top_) {
    left_ = left;
    top_ = top;
    impl_->window->move(left, top);
  }
  width_ = width;
  height_ = height;
  UpdateLayout();
}

void TForm::SetWidth(int width) {
  SetBounds(left_, top_, width, height_);
}

void TForm::SetHeight(int height) {
  SetBounds(left_, top_, width_, height);
}

int TForm::ClientWidth() const {
  return impl_->clientWidth;
}

int TForm::ClientHeight() const {
  return impl_->clientHeight;
}

void TForm::SetClientSize(int width, int height) {
  SetBounds(left_, top_, width + kFrameExtraWidth, height + kFrameExtraHeight);
}

void TForm::SetColor(TColor colour) {
  colour_ = colour;
  QPalette palette = impl_->window->palette();
  palette.setColor(QPalette::Window, ToQColor(colour));
  impl_->window->setPalette(palette);
}

void TForm::SetFont(const TFont& font) {
  font_ = font;
  impl_->window->setFont(ToQFont(font));
}

void TForm::SetAlphaBlend(bool on) {
  alphaBlend_ = on;
  ApplyOpacity(*impl_->window, alphaBlend_, alphaBlendValue_);
}

void TForm::SetAlphaBlendValue(std::uint8_t value) {
  alphaBlendValue_ = value;
  ApplyOpacity(*impl_->window, alphaBlend_, alphaBlendValue_);
}

void TForm::SetFormStyle(TFormStyle style) {
  if (style == formStyle_) {
    return;
  }
  formStyle_ = style;
  const bool wasVisible = Visible();
  QWidget& window = *impl_->window;
  // Qt recreates the native window for the new flag and hides it; the geometry and opacity are
  // put back from the form's own state, the controls live on unchanged.
  window.setWindowFlag(Qt::WindowStaysOnTopHint, style == fsStayOnTop);
  window.move(left_, top_);
  UpdateLayout();
  ApplyOpacity(window, alphaBlend_, alphaBlendValue_);
  if (wasVisible) {
    Show();
  }
}

void TForm::SetBorderStyle(TFormBorderStyle style) {
  borderStyle_ = style;
  if (style == bsSizeable) {
    impl_->window->setMinimumSize(0, 0);
    impl_->window->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
  }
  UpdateLayout();
}

bool TForm::Visible() const {
  return impl_->window->isVisible();
}

void TForm::Show() {
  ShowOnTop(true);
}

void TForm::ShowInactive() {
  ShowOnTop(false);
}

void TForm::ShowOnTop(bool activate) {
  QWidget& window = *impl_->window;
  if (!window.isVisible()) {
    InvokeHandler(OnShow, this);
    FitOnItsScreen(*this);
    window.setAttribute(Qt::WA_ShowWithoutActivating, !activate);
    window.show();
  }
  window.raise();
  if (activate) {
    window.activateWindow();
  }
}

void TForm::Hide() {
  impl_->window->hide();
}

void TForm::Close() {
  Hide();
  if (isMainForm_) {
    QCoreApplication::exit(0);
  }
}

void TForm::Repaint() {
  // A window that cannot paint now (hidden, or with an empty client area) still runs OnPaint
  // once.
  const int paintsBefore = impl_->paints;
  impl_->window->repaint();
  if (impl_->paints == paintsBefore) {
    InvokeHandler(OnPaint, this);
  }
}

void TForm::AddShortCut(const std::string& keys, TNotifyEvent handler) {
  auto* shortcut = new QShortcut(QKeySequence(QString::fromStdString(keys)), impl_->window.get());
  QObject::connect(shortcut, &QShortcut::activated, shortcut,
                   [this, handler = std::move(handler)] { InvokeHandler(handler, this); });
}

void TForm::Invalidate() {
  impl_->window->update();
}

void TForm::WindowPainted() {
  ++impl_->paints;
  InvokeHandler(OnPaint, this);
}

QWidget* WindowOf(const TForm& form) {
  return form.impl_->window.get();
}

QWidget* ContentOf(const TForm& form) {
  return form.impl_->content;
}

void TForm::ChildBoundsChanged() {
  UpdateLayout();
}

void TForm::ChildTabOrderChanged() {
  std::vector<TControl*> chain;
  for (const auto& component : components_) {
    auto* control = dynamic_cast<TControl*>(component.get());
    if (control != nullptr && control->TabOrder() >= 0) {
      chain.push_back(control);
    }
  }
  std::stable_sort(chain.begin(), chain.end(), [](const TControl* a, const TControl* b) {
    return a->TabOrder() < b->TabOrder();
  });
  for (std::size_t i = 1; i < chain.size(); ++i) {
    QWidget::setTabOrder(WidgetOf(*chain[i - 1]), WidgetOf(*chain[i]));
  }
}

void TForm::InitialSizing() {
  impl_->sized = true;
  UpdateLayout();
}

// The whole layout follows from the form's own state, so it is right at once, also while the
// window is hidden. OnResize comes last: it may change controls and so re-enter here, and the
// nested run then leaves the final state.
void TForm::UpdateLayout() {
  Impl& impl = *impl_;
  int horzRange = 0;
  int vertRange = 0;
  for (const auto& component : components_) {
    const auto* control = dynamic_cast<const TControl*>(component.get());
    if (control != nullptr && control->Visible()) {
      horzRange = std::max(horzRange, control->BoundsRect().Right + horzScrollBar_.margin_);
      vertRange = std::max(vertRange, control->BoundsRect().Bottom + vertScrollBar_.margin_);
    }
  }
  const int areaWidth = std::max(0, width_ - kFrameExtraWidth);
  const int areaHeight = std::max(0, height_ - kFrameExtraHeight);
  const ScrollLayout layout =
      ScrollLayout::Compute(areaWidth, areaHeight, horzRange, vertRange, kScrollBarThickness);
  const int clientWidth = layout.ClientWidth;
  const int clientHeight = layout.ClientHeight;
  impl.clientWidth = clientWidth;
  impl.clientHeight = clientHeight;
  horzScrollBar_.range_ = horzRange;
  horzScrollBar_.visible_ = layout.HorzVisible;
  horzScrollBar_.position_ = ClampScrollPosition(horzScrollBar_.position_, horzRange, clientWidth);
  vertScrollBar_.range_ = vertRange;
  vertScrollBar_.visible_ = layout.VertVisible;
  vertScrollBar_.position_ = ClampScrollPosition(vertScrollBar_.position_, vertRange, clientHeight);

  QWidget& window = *impl.window;
  const QSize area(areaWidth, areaHeight);
  if (borderStyle_ == bsSingle) {
    window.setFixedSize(area);
  } else if (window.size() != area) {
    window.resize(area);
  }
  impl.viewport->setGeometry(0, 0, clientWidth, clientHeight);
  impl.content->setGeometry(-horzScrollBar_.position_, -vertScrollBar_.position_,
                            std::max(horzRange, clientWidth), std::max(vertRange, clientHeight));
  PlaceScrollBar(*impl.horzBar, QRect(0, clientHeight, clientWidth, kScrollBarThickness),
                 layout.HorzVisible, horzRange, clientWidth, horzScrollBar_.position_);
  PlaceScrollBar(*impl.vertBar, QRect(clientWidth, 0, kScrollBarThickness, clientHeight),
                 layout.VertVisible, vertRange, clientHeight, vertScrollBar_.position_);

  if (impl.sized && (clientWidth != impl.reportedWidth || clientHeight != impl.reportedHeight)) {
    impl.reportedWidth = clientWidth;
    impl.reportedHeight = clientHeight;
    InvokeHandler(OnResize, this);
  }
}

void TForm::ScrollTo(int horzPosition, int vertPosition) {
  Impl& impl = *impl_;
  const int horz = ClampScrollPosition(horzPosition, horzScrollBar_.range_, impl.clientWidth);
  const int vert = ClampScrollPosition(vertPosition, vertScrollBar_.range_, impl.clientHeight);
  if (horz == horzScrollBar_.position_ && vert == vertScrollBar_.position_) {
    return;
  }
  horzScrollBar_.position_ = horz;
  vertScrollBar_.position_ = vert;
  impl.content->move(-horz, -vert);
  {
    const QSignalBlocker horzBlocker(impl.horzBar);
    const QSignalBlocker vertBlocker(impl.vertBar);
    impl.horzBar->setValue(horz);
    impl.vertBar->setValue(vert);
  }
  Repaint();
  InvokeHandler(OnScroll, this);
}

// A resize of the window on screen, by the user or the window system: client width x height
// with no scroll bar shown.
void TForm::WindowResized(int clientWidth, int clientHeight) {
  const int width = clientWidth + kFrameExtraWidth;
  const int height = clientHeight + kFrameExtraHeight;
  if (width == width_ && height == height_) {
    return;
  }
  width_ = width;
  height_ = height;
  UpdateLayout();
}
