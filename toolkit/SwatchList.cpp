#include "toolkit/SwatchList.h"

#include "toolkit/ErrorBoundary.h"
#include "toolkit/qt/SwatchListModel.h"
#include "toolkit/qt/Widgets.h"

#include <QAbstractItemView>
#include <QItemSelectionModel>
#include <QListView>
#include <QModelIndex>
#include <QString>

#include <utility>

struct TSwatchList::Impl {
  QListView* view;
  SwatchListModel* model;
};

namespace {

QListView* ListView(const TSwatchList& list) {
  return static_cast<QListView*>(WidgetOf(list));
}

}  // namespace

TSwatchList::TSwatchList(TForm& owner)
    : TControl(owner, new QListView(ContentOf(owner))), impl_(std::make_unique<Impl>()) {
  QListView* view = ListView(*this);
  impl_->view = view;
  impl_->model = new SwatchListModel(
      [this](int row, const QString& name) {
        InvokeHandler(OnRename, this, row, name.toStdString());
      },
      view);
  view->setModel(impl_->model);
  // Every row as high as the first: the view then lays out only the rows in sight.
  view->setUniformItemSizes(true);
  view->setSelectionMode(QAbstractItemView::SingleSelection);
  view->setEditTriggers(QAbstractItemView::EditKeyPressed);
  // Enter and a double click both activate the row under the cursor.
  QObject::connect(view, &QAbstractItemView::activated, view,
                   [this](const QModelIndex& /*index*/) { InvokeHandler(OnChoose, this); });
}

TSwatchList::~TSwatchList() = default;

void TSwatchList::SetItems(std::vector<TSwatchItem> items) {
  const int selected = ItemIndex();
  impl_->model->SetItems(std::move(items));
  const int last = Count() - 1;
  SetItemIndex(selected > last ? last : selected);
}

const std::vector<TSwatchItem>& TSwatchList::Items() const {
  return impl_->model->Items();
}

int TSwatchList::Count() const {
  return static_cast<int>(Items().size());
}

int TSwatchList::ItemIndex() const {
  const QModelIndex current = impl_->view->currentIndex();
  if (!current.isValid() || !impl_->view->selectionModel()->isSelected(current)) {
    return -1;
  }
  return current.row();
}

void TSwatchList::SetItemIndex(int index) {
  if (index < 0 || index >= Count()) {
    impl_->view->selectionModel()->clearSelection();
    impl_->view->setCurrentIndex({});
    return;
  }
  const QModelIndex row = impl_->model->index(index);
  impl_->view->setCurrentIndex(row);
  impl_->view->scrollTo(row);
}

void TSwatchList::SetNamesEditable(bool editable) {
  impl_->model->SetEditable(editable);
}

void TSwatchList::EditSelected() {
  const int selected = ItemIndex();
  if (selected >= 0) {
    impl_->view->edit(impl_->model->index(selected));
  }
}
