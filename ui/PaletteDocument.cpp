#include "ui/PaletteDocument.h"

#include "engine/NearestCssName.h"

#include <cstddef>
#include <utility>

namespace {

// Enough for long sessions of small changes, and a few steps even of a palette of a million.
constexpr std::size_t kUndoBytes = std::size_t{64} << 20;
constexpr std::size_t kUndoSteps = 100;

std::size_t BytesOf(const std::vector<PaletteEntry>& swatches) {
  std::size_t bytes = swatches.size() * sizeof(PaletteEntry);
  for (const PaletteEntry& swatch : swatches) {
    bytes += swatch.name.capacity();
  }
  return bytes;
}

PaletteEntry NamedAfterNearest(ColourValue colour) {
  return {colour, std::string(NearestCssName(colour))};
}

}  // namespace

PaletteDocument::PaletteDocument() : undo_(kUndoBytes, kUndoSteps, BytesOf) {}

void PaletteDocument::Load(std::vector<PaletteEntry> swatches, std::vector<PaletteEntry> history) {
  swatches_ = std::move(swatches);
  history_ = std::move(history);
  if (history_.size() > kHistoryLength) {
    history_.resize(kHistoryLength);
  }
}

void PaletteDocument::RecordChange() {
  undo_.Record(swatches_);
}

void PaletteDocument::Add(ColourValue colour) {
  RecordChange();
  swatches_.push_back(NamedAfterNearest(colour));
}

void PaletteDocument::Append(const std::vector<PaletteEntry>& entries) {
  if (entries.empty()) {
    return;
  }
  RecordChange();
  swatches_.insert(swatches_.end(), entries.begin(), entries.end());
}

void PaletteDocument::Remove(std::size_t index) {
  RecordChange();
  swatches_.erase(swatches_.begin() + static_cast<std::ptrdiff_t>(index));
}

void PaletteDocument::Rename(std::size_t index, std::string name) {
  if (swatches_[index].name == name) {
    return;
  }
  RecordChange();
  swatches_[index].name = std::move(name);
}

std::size_t PaletteDocument::Move(std::size_t index, int by) {
  const bool up = by < 0;
  if ((up && index == 0) || (!up && index + 1 >= swatches_.size())) {
    return index;
  }
  const std::size_t to = up ? index - 1 : index + 1;
  RecordChange();
  std::swap(swatches_[index], swatches_[to]);
  return to;
}

bool PaletteDocument::Undo() {
  if (!undo_.CanUndo()) {
    return false;
  }
  swatches_ = undo_.Undo(std::move(swatches_));
  return true;
}

bool PaletteDocument::Redo() {
  if (!undo_.CanRedo()) {
    return false;
  }
  swatches_ = undo_.Redo(std::move(swatches_));
  return true;
}

bool PaletteDocument::RecordPick(ColourValue colour) {
  if (!history_.empty() && history_.front().colour == colour) {
    return false;
  }
  history_.insert(history_.begin(), NamedAfterNearest(colour));
  if (history_.size() > kHistoryLength) {
    history_.pop_back();
  }
  return true;
}
