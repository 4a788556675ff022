#pragma once

#include "engine/VisionDeficiency.h"
#include "toolkit/Button.h"
#include "toolkit/Edit.h"
#include "toolkit/Events.h"
#include "toolkit/Form.h"
#include "toolkit/Gauge.h"
#include "toolkit/Label.h"
#include "toolkit/ScreenPick.h"
#include "toolkit/Timer.h"
#include "ui/ControlTable.h"

#include <optional>
#include <span>

// The colour-info window: the picked colour's channels and the press position, with two
// small test tools, a byte splitter and a progress-bar run.
class TForm2 : public TForm {
public:
  TForm2();

  // The controls in the order the window makes them, and the F1 help of the window.
  static std::span<const TControlRow<TForm2>> Controls();
  static std::span<const THelpSection> HelpSections();
  // The press position's labels: X at its design place, Y beside it.
  static constexpr int kXLabelLeft = 24;
  static constexpr int kXLabelWidth = 32;
  static constexpr int kYLabelLeft = 64;

  TLabel* Label1;  // "X = " and the press column
  TLabel* Label2;  // "Y = " and the press row
  TLabel* Label3;
  TLabel* Label4;
  TLabel* Label5;
  TEdit* Edit1;  // red of the pick
  TEdit* Edit2;  // green of the pick
  TEdit* Edit3;  // blue of the pick; byte 0 of the splitter
  TEdit* Edit4;  // byte 1 of the splitter
  TEdit* Edit5;  // byte 2 of the splitter
  TEdit* Edit6;  // byte 3 of the splitter
  TEdit* Edit7;  // the number both test tools read
  TButton* Button1;
  TButton* Button2;
  TGauge* Gauge1;
  TTimer* Timer1;
  // The readouts of the shown colour, each with a button that copies it.
  TEdit* Edit8;  // #RRGGBB
  TButton* Button3;
  TEdit* Edit9;  // rgb(r, g, b)
  TButton* Button4;
  TEdit* Edit10;  // hsl(h, s%, l%)
  TButton* Button5;
  TEdit* Edit11;  // hsv(h, s%, v%)
  TButton* Button6;
  TLabel* Label6;  // contrast against white
  TLabel* Label7;  // contrast against black
  TLabel* Label8;  // the nearest CSS named colour
  TLabel* Label9;  // the colour under the mouse on the main view
  // What opening did to the working picture's colours.
  TLabel* Label10;
  // The shown colour as the main window's colour-vision view shows it; empty in normal vision.
  TLabel* Label11;
  // The CSS Color 4 readouts of the shown colour, each with a button that copies it.
  TEdit* Edit12;  // oklch(L% C H)
  TButton* Button7;
  TEdit* Edit13;  // oklab(L% a b)
  TButton* Button8;
  TEdit* Edit14;  // lab(L a b)
  TButton* Button9;
  TEdit* Edit15;  // lch(L C H)
  TButton* Button10;
  TEdit* Edit16;  // hwb(h w% b%)
  TButton* Button11;
  // The window's last line: what the main window's last typed colour came to.
  TLabel* Label12;
  // The shown colour on the background colour, once one is chosen: its contrast and verdict,
  // and "Aa" in it on the background at a normal and at a large text size.
  TLabel* Label13;
  TLabel* Label14;
  TLabel* Label15;

  // Shows a colour: its red, green and blue in the channel boxes, and its readouts.
  void ShowChannels(TColor colour);
  // Shows a colour picked at (x, y), picture pixels, and brings the window up on top, leaving
  // the keyboard with the window that has it.
  void ShowPick(TColor colour, int x, int y);
  // Shows a colour picked on the screen, with "from the screen at X, Y" (screen pixels) in
  // place of the press position, and brings the window up as ShowPick does.
  void ShowScreenPick(const TScreenPick& pick);
  // The colour under the mouse at (x, y) on the main view, picture pixels, in one line.
  void ShowUnderCursor(TColor colour, int x, int y);
  // The working picture's colours were converted to sRGB from that profile; empty: they were not.
  void ShowColourConversion(const std::string& convertedFrom);
  // A line about the last pick, from the main window; empty: none.
  void ShowPickMessage(const std::string& message);
  // The colour to read the shown colour on, and brings the window up as a pick does.
  void ShowBackground(TColor background);
  // Copies the shown colour as #RRGGBB to the clipboard.
  void CopyColour();
  // The main window now shows its picture through `vision`.
  void ShowVisionView(const VisionView& vision);

  void FormShow(TObject* Sender);
  void FormMouseMove(TObject* Sender, TShiftState Shift, int X, int Y);
  void Button1Click(TObject* Sender);
  void Button2Click(TObject* Sender);
  void Timer1Timer(TObject* Sender);

private:
  void BindEvents();
  // The window grows for the readouts below the channel boxes and the test tools, and they
  // show the first colour.
  void SetUpReadouts();
  void ShowReadouts(TColor colour);
  // The contrast line and the samples of the shown colour on the background; nothing before a
  // background is chosen.
  void ShowOnBackground();

  TColor FShownColour = clBlack;
  VisionView FVision;
  std::optional<TColor> FBackground;
};

extern TForm2* Form2;
