#pragma once

#include "toolkit/Control.h"
#include "toolkit/Events.h"
#include "toolkit/graphics/Colour.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

// A row of a swatch list: its colour, shown as a small square, then "#RRGGBB  name".
struct TSwatchItem {
  TColor colour;
  std::string name;
  friend bool operator==(const TSwatchItem&, const TSwatchItem&) = default;
};

// A list of colour swatches, one a row, with one selected at a time: the mouse and the arrow keys
// select, Enter or a double click chooses, F2 edits the selected row's name in place. It draws
// only the rows in sight, so a list of many thousands opens as fast as a short one.
class TSwatchList : public TControl {
public:
  explicit TSwatchList(TForm& owner);
  ~TSwatchList() override;

  // The rows shown. The selection stays on the same row number, or on the last row where the list
  // became shorter; none for an empty list.
  void SetItems(std::vector<TSwatchItem> items);
  const std::vector<TSwatchItem>& Items() const;
  int Count() const;

  // The selected row, -1 for none.
  int ItemIndex() const;
  // Selects row index and brings it into sight; -1 (or any row not in the list) selects none.
  void SetItemIndex(int index);

  // Whether F2 edits names; not at first.
  void SetNamesEditable(bool editable);

  // Starts editing the selected row's name in place, as F2 does; nothing without a selection or
  // while names are not editable.
  void EditSelected();

  // Enter or a double click on a row, with that row selected.
  TNotifyEvent OnChoose;
  // An edit of a row's name ended with Enter or by leaving it; the name as typed. The list shows
  // the old name until SetItems gives the new one.
  std::function<void(TObject* sender, int index, const std::string& name)> OnRename;

private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};
