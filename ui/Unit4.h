#pragma once

#include "engine/Palette.h"
#include "toolkit/Button.h"
#include "toolkit/FileDialog.h"
#include "toolkit/Form.h"
#include "toolkit/Label.h"
#include "toolkit/SwatchList.h"
#include "toolkit/Timer.h"
#include "ui/ControlTable.h"
#include "ui/PaletteDocument.h"
#include "ui/PaletteStore.h"

#include <functional>
#include <span>
#include <string>
#include <utility>
#include <vector>

// What the palette window needs of the main window, handed over when the windows are created.
struct TPaletteLinks {
  // The picked colour.
  std::function<TColor()> pickColour;
  // Makes colour the picked colour, as choosing it in the colour dialog does.
  std::function<void(TColor colour)> pick;
};

// The palette window: the swatches the user keeps, the last picks below them, and the palette's
// exchange with other programs' files. The palette and the history are saved after every change
// and read back at the next start.
class TForm4 : public TForm {
public:
  TForm4();
  // A history not yet written is written now.
  ~TForm4() override;

  void SetLinks(TPaletteLinks links) { FLinks = std::move(links); }

  // The controls in the order the window makes them, and the F1 help of the window.
  static std::span<const TControlRow<TForm4>> Controls();
  static std::span<const THelpSection> HelpSections();

  TLabel* Label1;            // "Palette"
  TSwatchList* SwatchList1;  // the palette
  TButton* Button1;          // import
  TButton* Button2;          // export
  TButton* Button3;          // the pick's shade ramp
  TLabel* Label2;            // "Recent picks"
  TSwatchList* SwatchList2;  // the history, newest first
  TLabel* Label3;            // the status line
  TOpenDialog* OpenDialog1;  // the palette file to import
  TSaveDialog* SaveDialog1;  // where the palette is exported
  TTimer* Timer1;            // writes the history once the picks pause

  const PaletteDocument& Document() const { return FDocument; }
  // What reading the saved palette and history at creation had to say; empty: nothing.
  const std::vector<std::string>& LoadMessages() const { return FLoadMessages; }

  // Ctrl+D: the picked colour as a swatch at the end of the palette.
  void AddPick();
  // A pick anywhere goes into the history.
  void RecordPick(TColor colour);
  // Swatches at the end of the palette, as one change.
  void AppendSwatches(const std::vector<PaletteEntry>& entries);
  // The status line below the lists.
  void ShowStatus(const std::string& text);

  void Button1Click(TObject* Sender);
  void Button2Click(TObject* Sender);
  void Button3Click(TObject* Sender);
  void SwatchList1Choose(TObject* Sender);
  void SwatchList1Rename(TObject* Sender, int index, const std::string& name);
  void SwatchList2Choose(TObject* Sender);
  void Timer1Timer(TObject* Sender);
  // The palette's keys: Delete, Alt+Up and Alt+Down on its selected swatch, Insert for the
  // selected pick of the history, Ctrl+C, Ctrl+Z and Ctrl+Shift+Z.
  void DeleteSwatch();
  void MoveSwatch(int by);
  void InsertPick();
  void CopySwatch();
  void Undo();
  void Redo();

private:
  void BindEvents();
  // The palette's selected swatch; throws where there is none.
  std::size_t SelectedSwatch() const;
  // The palette changed: the list shows it, with selected (-1: the same row) chosen, and it is
  // saved.
  void PaletteChanged(int selected = -1);
  void ShowHistory();
  void SaveHistory();

  PaletteDocument FDocument;
  PaletteStore FStore;
  std::vector<std::string> FLoadMessages;
  TPaletteLinks FLinks;
};

extern TForm4* Form4;
