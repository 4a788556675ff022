#include "toolkit/SwatchList.h"
#include "toolkit/Application.h"
#include "toolkit/Form.h"
#include "toolkit/qt/Widgets.h"

#include <gtest/gtest.h>
#include <QAbstractItemModel>
#include <QAccessible>
#include <QAccessibleInterface>
#include <QApplication>
#include <QColor>
#include <QIcon>
#include <QImage>
#include <QLineEdit>
#include <QListView>
#include <QMouseEvent>
#include <QPixmap>
#include <QTest>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

const std::vector<TSwatchItem> kThree = {
    {ColourValue::FromChannels(255, 0, 0), "red"},
    {ColourValue::FromChannels(0, 128, 0), "green"},
    {ColourValue::FromChannels(0x12, 0x34, 0x56), ""},
};

// A shown form with a list of three swatches, the list's events counted.
class SwatchListTest : public testing::Test {
protected:
  void SetUp() override {
    Application->SetMessageSink([this](const std::string& /*caption*/, const std::string& text) {
      messages_.push_back(text);
    });
    form_->SetClientSize(300, 300);
    list_->SetBounds(0, 0, 300, 300);
    list_->SetItems(kThree);
    list_->OnChoose = [this](TObject* /*sender*/) { chosen_.push_back(list_->ItemIndex()); };
    list_->OnRename = [this](TObject* /*sender*/, int index, const std::string& name) {
      renamed_.emplace_back(index, name);
    };
    form_->Show();
    Application->ProcessMessages();
  }
  void TearDown() override { Application->SetMessageSink({}); }

  QListView* View() const { return static_cast<QListView*>(WidgetOf(*list_)); }
  QString Text(int row, int role = Qt::DisplayRole) const {
    return View()->model()->index(row, 0).data(role).toString();
  }
  // The centre of a row on the view's viewport.
  QPoint RowCentre(int row) const {
    return View()->visualRect(View()->model()->index(row, 0)).center();
  }

  // A double click on a row as the window system delivers it: press, release, double click,
  // release.
  void DoubleClick(int row) const {
    const QPointF at = RowCentre(row);
    QWidget* viewport = View()->viewport();
    for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease,
                                    QEvent::MouseButtonDblClick, QEvent::MouseButtonRelease}) {
      const bool up = type == QEvent::MouseButtonRelease;
      QMouseEvent event(type, at, viewport->mapToGlobal(at), Qt::LeftButton,
                        up ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
      QApplication::sendEvent(viewport, &event);
    }
  }

  std::unique_ptr<TForm> form_ = std::make_unique<TForm>();
  TSwatchList* list_ = form_->Create<TSwatchList>();
  std::vector<int> chosen_;
  std::vector<std::pair<int, std::string>> renamed_;
  std::vector<std::string> messages_;
};

TEST_F(SwatchListTest, EachRowShowsItsColourHexAndName) {
  ASSERT_EQ(list_->Count(), 3);
  EXPECT_EQ(Text(0).toStdString(), "#FF0000  red");
  EXPECT_EQ(Text(1).toStdString(), "#008000  green");
  EXPECT_EQ(Text(2).toStdString(), "#123456  ");
  // The square of colour, also while the row is selected.
  const auto icon = View()->model()->index(1, 0).data(Qt::DecorationRole).value<QIcon>();
  for (const QIcon::Mode mode : {QIcon::Normal, QIcon::Selected}) {
    EXPECT_EQ(icon.pixmap(16, mode).toImage().pixelColor(8, 8), QColor(0, 128, 0)) << mode;
  }
  EXPECT_EQ(Text(1, Qt::EditRole).toStdString(), "green");
}

TEST_F(SwatchListTest, NothingIsSelectedUntilAClickOrAKeySelects) {
  EXPECT_EQ(list_->ItemIndex(), -1);
  QTest::mouseClick(View()->viewport(), Qt::LeftButton, {}, RowCentre(1));
  EXPECT_EQ(list_->ItemIndex(), 1);
  QTest::keyClick(View(), Qt::Key_Down);
  EXPECT_EQ(list_->ItemIndex(), 2);
  QTest::keyClick(View(), Qt::Key_Up);
  QTest::keyClick(View(), Qt::Key_Up);
  EXPECT_EQ(list_->ItemIndex(), 0);
  EXPECT_TRUE(chosen_.empty());
}

TEST_F(SwatchListTest, EnterAndADoubleClickChooseTheRow) {
  list_->SetItemIndex(2);
  View()->setFocus();
  QTest::keyClick(View(), Qt::Key_Return);
  DoubleClick(1);
  EXPECT_EQ(chosen_, (std::vector<int>{2, 1}));
  // A double click does not start an edit, even of an editable list.
  EXPECT_EQ(View()->findChild<QLineEdit*>(), nullptr);
}

TEST_F(SwatchListTest, F2EditsTheNameInPlaceOnlyWhereNamesAreEditable) {
  list_->SetItemIndex(1);
  View()->setFocus();
  QTest::keyClick(View(), Qt::Key_F2);
  EXPECT_EQ(View()->findChild<QLineEdit*>(), nullptr);

  list_->SetNamesEditable(true);
  QTest::keyClick(View(), Qt::Key_F2);
  auto* editor = View()->findChild<QLineEdit*>();
  ASSERT_NE(editor, nullptr);
  EXPECT_EQ(editor->text().toStdString(), "green");
  editor->selectAll();
  QTest::keyClicks(editor, "forest");
  QTest::keyClick(editor, Qt::Key_Return);
  // The editor hands its text over once the key's events are done.
  Application->ProcessMessages();
  ASSERT_EQ(renamed_.size(), 1U);
  EXPECT_EQ(renamed_[0], std::make_pair(1, std::string("forest")));
  // The row shows its old name until the owner gives the new one.
  EXPECT_EQ(Text(1).toStdString(), "#008000  green");
}

TEST_F(SwatchListTest, NewItemsKeepTheSelectedRowOrTheLastOne) {
  list_->SetItemIndex(1);
  std::vector<TSwatchItem> renamed = kThree;
  renamed[1].name = "forest";
  list_->SetItems(renamed);
  EXPECT_EQ(list_->ItemIndex(), 1);
  EXPECT_EQ(Text(1).toStdString(), "#008000  forest");

  list_->SetItemIndex(2);
  list_->SetItems({kThree[0], kThree[1]});
  EXPECT_EQ(list_->ItemIndex(), 1);
  list_->SetItems({});
  EXPECT_EQ(list_->ItemIndex(), -1);
  EXPECT_EQ(list_->Count(), 0);
  list_->SetItems(kThree);
  EXPECT_EQ(list_->ItemIndex(), -1);
}

TEST_F(SwatchListTest, SelectingARowOutOfTheListSelectsNone) {
  list_->SetItemIndex(0);
  list_->SetItemIndex(3);
  EXPECT_EQ(list_->ItemIndex(), -1);
  list_->SetItemIndex(-5);
  EXPECT_EQ(list_->ItemIndex(), -1);
}

TEST_F(SwatchListTest, AHandlerThatThrowsIsShownAndTheListGoesOn) {
  list_->OnChoose = [](TObject* /*sender*/) { throw std::runtime_error("No such swatch"); };
  list_->SetItemIndex(0);
  View()->setFocus();
  QTest::keyClick(View(), Qt::Key_Return);
  EXPECT_EQ(messages_, (std::vector<std::string>{"No such swatch."}));
  QTest::keyClick(View(), Qt::Key_Down);
  EXPECT_EQ(list_->ItemIndex(), 1);
}

TEST_F(SwatchListTest, ScreenReadersHearItsNameAndEachRowsText) {
  list_->SetAccessibleName("Palette");
  QAccessibleInterface* list = QAccessible::queryAccessibleInterface(View());
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->text(QAccessible::Name).toStdString(), "Palette");
  bool found = false;
  for (int i = 0; i < list->childCount(); ++i) {
    found = found || list->child(i)->text(QAccessible::Name).toStdString() == "#008000  green";
  }
  EXPECT_TRUE(found);
}

TEST_F(SwatchListTest, TenThousandRowsAreAllThere) {
  std::vector<TSwatchItem> many;
  many.reserve(10000);
  for (int i = 0; i < 10000; ++i) {
    many.push_back({ColourValue::FromChannels(i & 0xFF, (i >> 8) & 0xFF, 7), std::to_string(i)});
  }
  list_->SetItems(many);
  ASSERT_EQ(list_->Count(), 10000);
  list_->SetItemIndex(9999);
  EXPECT_EQ(list_->ItemIndex(), 9999);
  EXPECT_EQ(Text(9999).toStdString(), "#0F2707  9999");
}

}  // namespace
