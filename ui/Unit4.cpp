#include "ui/Unit4.h"

#include "engine/ColourText.h"
#include "engine/NearestCssName.h"
#include "engine/PaletteFile.h"
#include "engine/PaletteReadError.h"
#include "engine/ShadeRamp.h"
#include "toolkit/Clipboard.h"
#include "toolkit/base/Exceptions.h"
#include "ui/Place.h"

#include <exception>
#include <filesystem>
#include <optional>

TForm4* Form4 = nullptr;

namespace {

constexpr const char* kPaletteName = "ShadeCube palette";
constexpr const char* kHistoryName = "ShadeCube picks";
constexpr int kHistoryWriteDelayMs = 500;

std::vector<TSwatchItem> ItemsOf(const std::vector<PaletteEntry>& entries) {
  std::vector<TSwatchItem> items;
  items.reserve(entries.size());
  for (const PaletteEntry& entry : entries) {
    items.push_back({entry.colour, entry.name});
  }
  return items;
}

std::string SwatchCount(std::size_t count) {
  return std::to_string(count) + (count == 1 ? " swatch" : " swatches");
}

}  // namespace

TForm4::TForm4() : FStore(PaletteStore::DataDirectory()) {
  SetCaption("Palette");
  SetBounds(120, 140, 0, 0);
  SetClientSize(344, 496);
  SetColor(clBtnFace);
  SetFont(TFont{"MS Sans Serif", -11, false});

  PlaceControls(*this, Controls());
  SwatchList1->SetNamesEditable(true);
  OpenDialog1 = Create<TOpenDialog>();
  OpenDialog1->SetTitle("Import palette");
  OpenDialog1->SetFilter("Palettes (*.gpl *.ase *.aco *.css *.scss *.json);;All files (*)");
  SaveDialog1 = Create<TSaveDialog>();
  SaveDialog1->SetTitle("Export palette");
  SaveDialog1->SetFilter(
      "GIMP palette (*.gpl);;Adobe Swatch Exchange (*.ase);;Adobe Color Swatch (*.aco);;CSS "
      "custom properties (*.css);;Tailwind 4 theme (*.tailwind.css);;SCSS variables (*.scss);;JSON "
      "(*.json)");
  SaveDialog1->SetDefaultExt("gpl");
  // A file written on every pick would cost a pick more than all the rest of it: the history is
  // written once the picks pause, and when the window goes.
  Timer1 = Create<TTimer>();
  Timer1->SetEnabled(false);
  Timer1->SetInterval(kHistoryWriteDelayMs);
  SetFocusOrder({SwatchList1, Button1, Button2, Button3, SwatchList2});

  PaletteStore::TLoaded palette = FStore.Load(PaletteStore::kPaletteFile);
  PaletteStore::TLoaded history = FStore.Load(PaletteStore::kHistoryFile);
  for (const std::string* message : {&palette.message, &history.message}) {
    if (!message->empty()) {
      FLoadMessages.push_back(*message);
    }
  }
  FDocument.Load(std::move(palette.entries), std::move(history.entries));
  SwatchList1->SetItems(ItemsOf(FDocument.Swatches()));
  ShowHistory();

  BindEvents();
}

TForm4::~TForm4() {
  if (Timer1->Enabled()) {
    // Nobody is left to tell of a failed write as the program ends: the history is only a
    // convenience, and the palette itself was written when it changed.
    try {
      SaveHistory();
    } catch (const std::exception&) {
    }
  }
}

void TForm4::BindEvents() {
  Timer1->OnTimer = [this](TObject* sender) { Timer1Timer(sender); };
  Button1->OnClick = [this](TObject* sender) { Button1Click(sender); };
  Button2->OnClick = [this](TObject* sender) { Button2Click(sender); };
  Button3->OnClick = [this](TObject* sender) { Button3Click(sender); };
  SwatchList1->OnChoose = [this](TObject* sender) { SwatchList1Choose(sender); };
  SwatchList1->OnRename = [this](TObject* sender, int index, const std::string& name) {
    SwatchList1Rename(sender, index, name);
  };
  SwatchList2->OnChoose = [this](TObject* sender) { SwatchList2Choose(sender); };
  AddShortCut("Delete", [this](TObject* /*sender*/) { DeleteSwatch(); });
  AddShortCut("Alt+Up", [this](TObject* /*sender*/) { MoveSwatch(-1); });
  AddShortCut("Alt+Down", [this](TObject* /*sender*/) { MoveSwatch(+1); });
  AddShortCut("Insert", [this](TObject* /*sender*/) { InsertPick(); });
  AddShortCut("Ctrl+C", [this](TObject* /*sender*/) { CopySwatch(); });
  AddShortCut("Ctrl+D", [this](TObject* /*sender*/) { AddPick(); });
  AddShortCut("Ctrl+Z", [this](TObject* /*sender*/) { Undo(); });
  AddShortCut("Ctrl+Shift+Z", [this](TObject* /*sender*/) { Redo(); });
  AddShortCut("Ctrl+O", [this](TObject* sender) { Button1Click(sender); });
  AddShortCut("Ctrl+Shift+S", [this](TObject* sender) { Button2Click(sender); });
}

void TForm4::PaletteChanged(int selected) {
  SwatchList1->SetItems(ItemsOf(FDocument.Swatches()));
  if (selected >= 0) {
    SwatchList1->SetItemIndex(selected);
  }
  FStore.Save(PaletteStore::kPaletteFile, kPaletteName, FDocument.Swatches(), TDurability::Durable);
}

void TForm4::ShowHistory() {
  SwatchList2->SetItems(ItemsOf(FDocument.History()));
}

std::size_t TForm4::SelectedSwatch() const {
  const int selected = SwatchList1->ItemIndex();
  if (selected < 0) {
    throw Exception("Select a swatch of the palette first");
  }
  return static_cast<std::size_t>(selected);
}

void TForm4::AddPick() {
  FDocument.Add(FLinks.pickColour());
  PaletteChanged(static_cast<int>(FDocument.Swatches().size()) - 1);
}

void TForm4::RecordPick(TColor colour) {
  if (!FDocument.RecordPick(colour)) {
    return;
  }
  ShowHistory();
  // Again from now: the write waits for the picks to pause.
  Timer1->SetEnabled(false);
  Timer1->SetEnabled(true);
}

void TForm4::Timer1Timer(TObject* /*Sender*/) {
  Timer1->SetEnabled(false);
  SaveHistory();
}

void TForm4::SaveHistory() {
  // Picks come often: the system writes the history out in its own time.
  FStore.Save(PaletteStore::kHistoryFile, kHistoryName, FDocument.History(), TDurability::Cached);
}

void TForm4::AppendSwatches(const std::vector<PaletteEntry>& entries) {
  const std::size_t first = FDocument.Swatches().size();
  FDocument.Append(entries);
  if (!entries.empty()) {
    PaletteChanged(static_cast<int>(first));
  }
}

void TForm4::ShowStatus(const std::string& text) {
  Label3->SetCaption(text);
}

void TForm4::DeleteSwatch() {
  const std::size_t index = SelectedSwatch();
  FDocument.Remove(index);
  PaletteChanged();
}

void TForm4::MoveSwatch(int by) {
  const std::size_t index = SelectedSwatch();
  const std::size_t to = FDocument.Move(index, by);
  if (to != index) {
    PaletteChanged(static_cast<int>(to));
  }
}

void TForm4::InsertPick() {
  const int selected = SwatchList2->ItemIndex();
  if (selected < 0) {
    throw Exception("Select a pick of the history first");
  }
  AppendSwatches({FDocument.History()[static_cast<std::size_t>(selected)]});
}

void TForm4::CopySwatch() {
  // The history's selection while the history has the keyboard, else the palette's.
  const TSwatchList& list = SwatchList2->Focused() ? *SwatchList2 : *SwatchList1;
  const int selected = list.ItemIndex();
  if (selected < 0) {
    throw Exception("Select a swatch first");
  }
  SetClipboardText(HexText(list.Items()[static_cast<std::size_t>(selected)].colour));
}

void TForm4::Undo() {
  if (FDocument.Undo()) {
    PaletteChanged();
  }
}

void TForm4::Redo() {
  if (FDocument.Redo()) {
    PaletteChanged();
  }
}

void TForm4::SwatchList1Choose(TObject* /*Sender*/) {
  FLinks.pick(FDocument.Swatches()[SelectedSwatch()].colour);
}

void TForm4::SwatchList2Choose(TObject* /*Sender*/) {
  const int selected = SwatchList2->ItemIndex();
  if (selected >= 0) {
    FLinks.pick(FDocument.History()[static_cast<std::size_t>(selected)].colour);
  }
}

void TForm4::SwatchList1Rename(TObject* /*Sender*/, int index, const std::string& name) {
  FDocument.Rename(static_cast<std::size_t>(index), name);
  PaletteChanged();
}

void TForm4::Button1Click(TObject* /*Sender*/) {
  if (!OpenDialog1->Execute()) {
    return;
  }
  const std::string fileName = OpenDialog1->FileName();
  Palette palette;
  try {
    palette = ReadPalette(PaletteFileBytes(fileName));
  } catch (const PaletteReadError& error) {
    throw Exception(error.MessageFor(fileName));
  }
  AppendSwatches(palette.entries);
  ShowStatus("Imported " + SwatchCount(palette.entries.size()) + " from " +
             std::filesystem::path(fileName).filename().string());
}

void TForm4::Button2Click(TObject* /*Sender*/) {
  if (FDocument.Swatches().empty()) {
    throw Exception("The palette has no swatches to export");
  }
  if (!SaveDialog1->Execute()) {
    return;
  }
  const std::string fileName = SaveDialog1->FileName();
  const std::optional<PaletteFormat> format = PaletteFormatOfPath(fileName);
  if (!format) {
    throw Exception("Cannot write \"" + fileName +
                    "\": not a palette file name (.gpl, .ase, .aco, .css, .tailwind.css, .scss, "
                    ".json)");
  }
  SaveText(fileName,
           PaletteBytes(Palette{.name = kPaletteName, .entries = FDocument.Swatches()}, *format),
           TDurability::Durable);
  ShowStatus("Exported " + SwatchCount(FDocument.Swatches().size()) + " to " +
             std::filesystem::path(fileName).filename().string());
}

// The ramp is named after the pick's nearest CSS colour: "steelblue-50" ... "steelblue-950".
void TForm4::Button3Click(TObject* /*Sender*/) {
  const TColor pick = FLinks.pickColour();
  AppendSwatches(ShadeRamp(pick, NearestCssName(pick)));
}
