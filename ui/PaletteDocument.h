#pragma once

#include "engine/ColourValue.h"
#include "engine/Palette.h"
#include "ui/UndoHistory.h"

#include <cstddef>
#include <string>
#include <vector>

// The palette the user keeps and the history of their picks, apart from any window. Every change
// of the palette can be taken back and done again; the history is no part of that, it only
// records. Indices count swatches from 0 at the top of the palette.
class PaletteDocument {
public:
  // The most picks the history keeps.
  static constexpr std::size_t kHistoryLength = 50;

  PaletteDocument();

  const std::vector<PaletteEntry>& Swatches() const { return swatches_; }
  // Newest first.
  const std::vector<PaletteEntry>& History() const { return history_; }

  // The palette and the history as the files at start-up held them; nothing to undo.
  void Load(std::vector<PaletteEntry> swatches, std::vector<PaletteEntry> history);

  // A swatch of colour at the end, named after the nearest CSS colour.
  void Add(ColourValue colour);
  // Swatches at the end, in their order, as one change; none: no change.
  void Append(const std::vector<PaletteEntry>& entries);
  // ASSUMPTION for the three below: index < Swatches().size().
  void Remove(std::size_t index);
  void Rename(std::size_t index, std::string name);
  // Moves the swatch at index one place up (by -1) or down (by +1) and returns its new index; at
  // either end it stays, with no change.
  std::size_t Move(std::size_t index, int by);

  bool CanUndo() const { return undo_.CanUndo(); }
  bool CanRedo() const { return undo_.CanRedo(); }
  // Takes the last change of the palette back, or does it again; false with none.
  bool Undo();
  bool Redo();

  // A pick goes to the head of the history, named after the nearest CSS colour, unless the head
  // is that colour already; the oldest beyond kHistoryLength goes. True if the history changed.
  bool RecordPick(ColourValue colour);

private:
  // The palette is about to change.
  void RecordChange();

  std::vector<PaletteEntry> swatches_;
  std::vector<PaletteEntry> history_;
  UndoHistory<std::vector<PaletteEntry>> undo_;
};
