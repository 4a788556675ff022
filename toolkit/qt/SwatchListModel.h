#pragma once

#include "toolkit/SwatchList.h"

#include <QAbstractListModel>
#include <QModelIndex>
#include <QString>
#include <QVariant>

#include <functional>
#include <vector>

// The rows of a swatch list for its Qt view: a square of the colour as the row's icon, "#RRGGBB
// name" as its text, the name alone to edit. An edit does not change the row: it goes to `rename`,
// and the list's owner gives the rows anew.
class SwatchListModel : public QAbstractListModel {
public:
  using Rename = std::function<void(int row, const QString& name)>;

  SwatchListModel(Rename rename, QObject* parent);

  // Rows of the same number change in place, so the selection and an open editor stay; any
  // other number of rows resets the view.
  void SetItems(std::vector<TSwatchItem> items);
  const std::vector<TSwatchItem>& Items() const { return items_; }
  void SetEditable(bool editable) { editable_ = editable; }

  int rowCount(const QModelIndex& parent) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;
  bool setData(const QModelIndex& index, const QVariant& value, int role) override;

private:
  Rename rename_;
  std::vector<TSwatchItem> items_;
  bool editable_ = false;
};
