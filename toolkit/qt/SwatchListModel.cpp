#include "toolkit/qt/SwatchListModel.h"

#include "engine/ColourText.h"
#include "toolkit/qt/QtColour.h"

#include <QIcon>
#include <QPixmap>

#include <cstddef>
#include <utility>

namespace {

// The square of a row's colour. The view draws a selected row's icon in its Selected mode, which
// Qt tints with the highlight unless the icon has a picture of its own for that mode: a colour
// list must show the colour itself.
QIcon SwatchIcon(TColor colour) {
  constexpr int kSide = 32;
  QPixmap square(kSide, kSide);
  square.fill(ToQColor(colour));
  QIcon icon(square);
  icon.addPixmap(square, QIcon::Selected);
  return icon;
}

}  // namespace

SwatchListModel::SwatchListModel(Rename rename, QObject* parent)
    : QAbstractListModel(parent), rename_(std::move(rename)) {}

void SwatchListModel::SetItems(std::vector<TSwatchItem> items) {
  if (items.size() == items_.size()) {
    items_ = std::move(items);
    if (!items_.empty()) {
      emit dataChanged(index(0), index(rowCount({}) - 1));
    }
    return;
  }
  beginResetModel();
  items_ = std::move(items);
  endResetModel();
}

int SwatchListModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(items_.size());
}

QVariant SwatchListModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= rowCount({})) {
    return {};
  }
  const TSwatchItem& item = items_[static_cast<std::size_t>(index.row())];
  switch (role) {
    case Qt::DisplayRole:
    case Qt::AccessibleTextRole:
      return QString::fromStdString(HexText(item.colour) + "  " + item.name);
    case Qt::EditRole:
      return QString::fromStdString(item.name);
    case Qt::DecorationRole:
      return SwatchIcon(item.colour);
    default:
      return {};
  }
}

Qt::ItemFlags SwatchListModel::flags(const QModelIndex& index) const {
  const Qt::ItemFlags flags = QAbstractListModel::flags(index);
  return editable_ ? flags | Qt::ItemIsEditable : flags;
}

bool SwatchListModel::setData(const QModelIndex& index, const QVariant& value, int role) {
  if (!index.isValid() || role != Qt::EditRole) {
    return false;
  }
  rename_(index.row(), value.toString());
  return false;
}
