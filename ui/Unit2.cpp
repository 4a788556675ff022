#include "ui/Unit2.h"

#include "toolkit/Clipboard.h"
#include "toolkit/base/StrToInt.h"
#include "ui/Place.h"
#include "ui/WindowFade.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>

TForm2* Form2 = nullptr;

namespace {

// The request after `request` at which a bar from 0 to n shows the next whole percentage. The
// requests in between change nothing on screen, so a run may skip them: a run to 2147483647
// then paints its 100 steps at once instead of taking half a minute.
std::int64_t NextShownRequest(std::int64_t request, std::int32_t n) {
  if (n <= 0) {
    return request + 1;
  }
  const std::int64_t percent = 100 * std::min<std::int64_t>(request, n) / n;
  // The smallest request whose percentage exceeds the current one.
  const std::int64_t next = ((percent + 1) * n + 99) / 100;
  return std::max(request + 1, next);
}

// The least gap between the X label and the Y label, about a blank's width: enough to read the
// two apart, small enough that a few digits more than the box holds leave the Y label in place.
constexpr int kPositionLabelGap = 4;

}  // namespace

TForm2::TForm2() {
  SetCaption("Form2");
  SetBounds(1054, 338, 420, 167);
  SetColor(clBtnFace);
  SetFont(TFont{"MS Sans Serif", -11, false});
  SetAlphaBlend(true);
  SetAlphaBlendValue(kOpaque);

  PlaceControls(*this, Controls());
  // The channel letters beside their boxes.
  for (TLabel* letter : {Label3, Label4, Label5}) {
    letter->SetFont(TFont{"MS Sans Serif", -13, true});
  }
  Timer1 = Create<TTimer>();
  // Nothing enables it, so the window never fades.
  Timer1->SetEnabled(false);
  Timer1->SetInterval(kFadeIntervalMs);

  SetUpReadouts();

  SetFocusOrder({Edit1,   Edit2,   Edit3,   Edit4,    Edit5,   Edit6,   Button1,
                 Edit7,   Button2, Edit8,   Button3,  Edit9,   Button4, Edit10,
                 Button5, Edit11,  Button6, Edit12,   Button7, Edit13,  Button8,
                 Edit14,  Button9, Edit15,  Button10, Edit16,  Button11});

  BindEvents();
}

void TForm2::BindEvents() {
  OnShow = [this](TObject* sender) { FormShow(sender); };
  OnMouseMove = [this](TObject* sender, TShiftState shift, int x, int y) {
    FormMouseMove(sender, shift, x, y);
  };
  Button1->OnClick = [this](TObject* sender) { Button1Click(sender); };
  Button2->OnClick = [this](TObject* sender) { Button2Click(sender); };
  Timer1->OnTimer = [this](TObject* sender) { Timer1Timer(sender); };
  for (const auto& [button, field] :
       {std::pair{Button3, Edit8}, std::pair{Button4, Edit9}, std::pair{Button5, Edit10},
        std::pair{Button6, Edit11}, std::pair{Button7, Edit12}, std::pair{Button8, Edit13},
        std::pair{Button9, Edit14}, std::pair{Button10, Edit15}, std::pair{Button11, Edit16}}) {
    // A copy, not the binding: clang before 16 (and so clang-tidy) cannot capture a binding.
    button->OnClick = [edit = field](TObject* /*sender*/) { SetClipboardText(edit->Text()); };
  }
  AddShortCut("Ctrl+C", [this](TObject* /*sender*/) { CopyColour(); });
}

void TForm2::ShowChannels(TColor colour) {
  Edit1->SetText(std::to_string(colour.Red()));
  Edit2->SetText(std::to_string(colour.Green()));
  Edit3->SetText(std::to_string(colour.Blue()));
  // A line about an earlier pick would be read as about this colour.
  Label12->SetCaption("");
  ShowReadouts(colour);
}

void TForm2::ShowPick(TColor colour, int x, int y) {
  ShowChannels(colour);
  Label1->SetCaption("X = " + std::to_string(x));
  Label2->SetCaption("Y = " + std::to_string(y));
  // An X text that would reach the Y label pushes it along, so that the two never run together.
  Label2->SetBounds(std::max(kYLabelLeft, Label1->Left() + Label1->Width() + kPositionLabelGap),
                    Label2->Top(), Label2->Width(), Label2->Height());
  // On top of the main window, which keeps the keyboard for the view.
  ShowInactive();
}

void TForm2::ShowScreenPick(const TScreenPick& pick) {
  ShowChannels(pick.colour);
  std::string place = "from the screen";
  if (pick.hasPosition) {
    place += " at " + std::to_string(pick.x) + ", " + std::to_string(pick.y);
  }
  Label1->SetCaption(place);
  Label2->SetCaption("");
  ShowInactive();
}

void TForm2::FormShow(TObject* /*Sender*/) {
  SetAlphaBlendValue(kOpaque);
}

void TForm2::FormMouseMove(TObject* /*Sender*/, TShiftState /*Shift*/, int /*X*/, int /*Y*/) {
  SetAlphaBlendValue(kOpaque);
}

void TForm2::Timer1Timer(TObject* /*Sender*/) {
  SetAlphaBlendValue(kFaded);
}

// Edit3..Edit6 show bytes 0..3 of the 32-bit number, low byte first, each 0..255.
void TForm2::Button1Click(TObject* /*Sender*/) {
  const auto bits = static_cast<std::uint32_t>(StrToInt(Edit7->Text()));
  int shift = 0;
  for (TEdit* edit : {Edit3, Edit4, Edit5, Edit6}) {
    edit->SetText(std::to_string((bits >> shift) & 0xFFu));
    shift += 8;
  }
}

// Runs the bar from 1 to n + 1 without yielding; the bar clamps the requests beyond n to n, so
// any n >= 1 ends full. A negative n is refused by the bar as a maximum, so the run never starts.
void TForm2::Button2Click(TObject* /*Sender*/) {
  const std::int32_t n = StrToInt(Edit7->Text());
  Gauge1->SetMaxValue(n);
  const std::int64_t last = std::int64_t{n} + 1;
  for (std::int64_t request = 1; request <= last; request = NextShownRequest(request, n)) {
    Gauge1->SetProgress(static_cast<std::int32_t>(std::min<std::int64_t>(request, n)));
  }
}
