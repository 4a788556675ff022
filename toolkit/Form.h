#pragma once

#include "toolkit/Component.h"
#include "toolkit/ControlScrollBar.h"
#include "toolkit/Events.h"
#include "toolkit/Font.h"
#include "toolkit/graphics/Colour.h"

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class QWidget;

enum TFormStyle { fsNormal, fsStayOnTop };
enum TFormBorderStyle { bsSizeable, bsSingle };

// Fixed frame metrics: the outer size is the client area plus the borders and title bar.
inline constexpr int kFrameExtraWidth = 16;
inline constexpr int kFrameExtraHeight = 39;
inline constexpr int kScrollBarThickness = 17;

// A top-level window. Its controls live in a content area that scrolls automatically to
// reveal controls beyond the client area. Closing a form only hides it, except the
// application's main form, whose closing ends the program. A form always lies wholly inside
// the available area of its screen, frame included: where its bounds do not fit when it is
// shown, taken to another screen or its screen's area changes, it is moved, and only if it
// must, shrunk; bounds that fit stay as they are. Its controls show their hints as tooltips
// whether the window is active or not.
class TForm : public TObject {
public:
  TForm();
  ~TForm() override;
  TForm(const TForm&) = delete;
  TForm& operator=(const TForm&) = delete;

  // Creates a component owned by this form, destroyed with it.
  template <class T>
  T* Create() {
    auto component = std::make_unique<T>(*this);
    T* raw = component.get();
    components_.push_back(std::move(component));
    return raw;
  }

  std::string Caption() const;
  void SetCaption(const std::string& caption);

  // Outer geometry, in screen pixels, borders and title bar included.
  int Left() const { return left_; }
  int Top() const { return top_; }
  int Width() const { return width_; }
  int Height() const { return height_; }
  void SetBounds(int left, int top, int width, int height);
  void SetWidth(int width);
  void SetHeight(int height);
  // The client area: the outer size less the frame and any shown scroll bar.
  int ClientWidth() const;
  int ClientHeight() const;
  // Sizes the window so that its client area, with no scroll bar shown, is width x height.
  void SetClientSize(int width, int height);

  TColor Color() const { return colour_; }
  void SetColor(TColor colour);
  void SetFont(const TFont& font);
  const TFont& Font() const { return font_; }

  TControlScrollBar& HorzScrollBar() { return horzScrollBar_; }
  TControlScrollBar& VertScrollBar() { return vertScrollBar_; }
  // Both bars' SetPosition at once, with a single repaint.
  void ScrollTo(int horzPosition, int vertPosition);

  // Whole-window opacity, applied while AlphaBlend is on.
  bool AlphaBlend() const { return alphaBlend_; }
  void SetAlphaBlend(bool on);
  std::uint8_t AlphaBlendValue() const { return alphaBlendValue_; }
  void SetAlphaBlendValue(std::uint8_t value);

  // A change of style rebuilds the window at the same place and size, keeping the controls'
  // state and the opacity; the rebuilt window counts as newly shown (OnShow runs) and comes
  // to the front.
  TFormStyle FormStyle() const { return formStyle_; }
  void SetFormStyle(TFormStyle style);
  // bsSingle: not resizable by its border.
  TFormBorderStyle BorderStyle() const { return borderStyle_; }
  void SetBorderStyle(TFormBorderStyle style);

  bool Visible() const;
  // Shows the window non-modally, on top and active. OnShow runs first if it was hidden.
  void Show();
  // Shows the window as Show() does but leaves the keyboard with the active window.
  void ShowInactive();
  void Hide();
  void Close();
  // Paints the whole window now, OnPaint included.
  void Repaint();
  // Paints the whole window once pending events have been handled.
  void Invalidate();

  // Runs handler when keys ("Ctrl+C", "F1", "Ctrl+Shift+Z") are pressed while the window is
  // active, unless the focused control takes those keys itself (an edit box takes Ctrl+C).
  void AddShortCut(const std::string& keys, TNotifyEvent handler);

  TNotifyEvent OnCreate;
  TNotifyEvent OnShow;
  // Runs once for every paint of the window, whichever part of it repaints: a control, the
  // scrolled content, an uncovered region; scrolling and resizing paint too.
  TNotifyEvent OnPaint;
  // Runs at once whenever the client area changes size, also when a scroll bar appears or
  // disappears in the middle of another handler.
  TNotifyEvent OnResize;
  // The content scrolled, by a scroll bar or a handler's SetPosition; after its repaint.
  TNotifyEvent OnScroll;
  // The mouse moved over the window's own surface (not over a control).
  TMouseMoveEvent OnMouseMove;
  // Local files were dropped anywhere on the window. It runs once the drop has ended, so the
  // program the files came from is not kept waiting. While it is unset the window takes no
  // drops.
  TDropFilesEvent OnDropFiles;

private:
  // The top-level Qt widget and the scrolled content widget the controls live in
  // (qt/Widgets.h).
  friend QWidget* WindowOf(const TForm& form);
  friend QWidget* ContentOf(const TForm& form);
  // Marks the main form and gives the window its first sizing.
  friend class TApplication;

  struct Impl;
  // A control's bounds or visibility changed: recomputes the scroll ranges.
  void ChildBoundsChanged();
  // A control's TabOrder changed: re-chains the keyboard focus order.
  void ChildTabOrderChanged();
  // After OnCreate: the window's first sizing.
  void InitialSizing();
  void UpdateLayout();
  void WindowResized(int clientWidth, int clientHeight);
  void WindowPainted();
  void ShowOnTop(bool activate);

  std::unique_ptr<Impl> impl_;
  std::vector<std::unique_ptr<TComponent>> components_;
  TControlScrollBar horzScrollBar_{
      [this](int position) { ScrollTo(position, vertScrollBar_.Position()); },
      [this] { UpdateLayout(); }};
  TControlScrollBar vertScrollBar_{
      [this](int position) { ScrollTo(horzScrollBar_.Position(), position); },
      [this] { UpdateLayout(); }};
  int left_ = 0;
  int top_ = 0;
  int width_ = 0;
  int height_ = 0;
  TColor colour_ = clBtnFace;
  TFont font_;
  bool alphaBlend_ = false;
  std::uint8_t alphaBlendValue_ = 255;
  TFormStyle formStyle_ = fsNormal;
  TFormBorderStyle borderStyle_ = bsSizeable;
  // Closing the main form ends the program.
  bool isMainForm_ = false;
};
