#include "toolkit/FileDialog.h"

#include "tests/support/BlockingFile.h"
#include "tests/support/WorkDirectory.h"
#include "toolkit/Application.h"
#include "toolkit/Form.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QListView>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <filesystem>
#include <fstream>
#include <functional>
#include <ostream>
#include <string>
#include <type_traits>

namespace {

class FileDialogTest : public WorkDirectoryTest {
protected:
  void SetUp() override {
    WorkDirectoryTest::SetUp();
    Application->CreateForm(form_);
  }
  void TearDown() override {
    Application->DestroyForms();
    WorkDirectoryTest::TearDown();
  }

  // Runs answer on the file dialog, or on another kind of dialog, as soon as it is open; the
  // watch for it ends with watcher. QFileDialog::accept() is reached through QDialog, where it
  // is public.
  template <class Dialog = QFileDialog>
  static void AnswerDialog(std::type_identity_t<std::function<void(Dialog& dialog)>> answer,
                           QObject* watcher = QApplication::instance()) {
    auto* poll = new QTimer(watcher);
    QObject::connect(poll, &QTimer::timeout, poll, [poll, answer = std::move(answer)] {
      auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget());
      if (dialog != nullptr) {
        poll->stop();
        poll->deleteLater();
        answer(*dialog);
      }
    });
    poll->start(10);
  }

  // Types a full path into the dialog's name box, as a user may. (QFileDialog::selectFile
  // reaches the box only once the dialog has read the file's directory.)
  static void Type(QFileDialog& dialog, const std::string& path) {
    auto* box = dialog.findChild<QLineEdit*>("fileNameEdit");
    ASSERT_NE(box, nullptr);
    box->setText(QString::fromStdString(path));
  }

  TForm* form_ = nullptr;
};

TEST_F(FileDialogTest, OpenDialogAsksForAnExistingFileAndGivesItsFullPath) {
  std::ofstream("photo.png") << "x";
  auto* dialog = form_->Create<TOpenDialog>();
  dialog->SetTitle("Open a picture");
  dialog->SetFilter("Pictures (*.png *.jpg);;All files (*)");
  AnswerDialog([](QFileDialog& shown) {
    EXPECT_EQ(shown.windowTitle(), "Open a picture");
    EXPECT_EQ(shown.acceptMode(), QFileDialog::AcceptOpen);
    EXPECT_EQ(shown.fileMode(), QFileDialog::ExistingFile);
    EXPECT_EQ(shown.nameFilters(), (QStringList{"Pictures (*.png *.jpg)", "All files (*)"}));
    Type(shown, (std::filesystem::current_path() / "photo.png").string());
    static_cast<QDialog&>(shown).accept();
  });
  ASSERT_TRUE(dialog->Execute());
  EXPECT_EQ(dialog->FileName(), (std::filesystem::current_path() / "photo.png").string());
}

TEST_F(FileDialogTest, CancelKeepsTheFileName) {
  auto* dialog = form_->Create<TOpenDialog>();
  dialog->SetFileName("before.png");
  AnswerDialog([](QFileDialog& shown) { shown.reject(); });
  EXPECT_FALSE(dialog->Execute());
  EXPECT_EQ(dialog->FileName(), "before.png");
}

TEST_F(FileDialogTest, SaveDialogAppendsTheDefaultExtensionOnlyToANameWithout) {
  for (const auto& [typed, saved] :
       {std::pair{"picture", "picture.png"}, std::pair{"picture.bmp", "picture.bmp"}}) {
    auto* dialog = form_->Create<TSaveDialog>();
    dialog->SetDefaultExt("png");
    AnswerDialog([typed = (std::filesystem::current_path() / typed).string()](QFileDialog& shown) {
      EXPECT_EQ(shown.acceptMode(), QFileDialog::AcceptSave);
      Type(shown, typed);
      static_cast<QDialog&>(shown).accept();
    });
    ASSERT_TRUE(dialog->Execute()) << typed;
    EXPECT_EQ(dialog->FileName(), (std::filesystem::current_path() / saved).string());
    EXPECT_FALSE(std::filesystem::exists(saved)) << "a save dialog writes nothing itself";
  }
}

constexpr const char* kPictureTypes = "PNG picture (*.png);;BMP picture (*.bmp);;All files (*)";

struct ChosenTypeCase {
  const char* name;
  const char* last;      // the name chosen last time, full path in the working directory
  const char* shown;     // the type the dialog shows first
  const char* chosen;    // the type the user chooses then, if any
  const char* typed;     // the name typed, in the working directory
  const char* fileName;  // the name the dialog gives
};

void PrintTo(const ChosenTypeCase& c, std::ostream* out) {
  *out << c.name;
}

class FileDialogTypeTest : public FileDialogTest,
                           public testing::WithParamInterface<ChosenTypeCase> {};

TEST_P(FileDialogTypeTest, ANameWithoutAnExtensionGetsTheChosenTypes) {
  const ChosenTypeCase& c = GetParam();
  auto* dialog = form_->Create<TSaveDialog>();
  dialog->SetFilter(kPictureTypes);
  dialog->SetDefaultExt("png");
  if (*c.last != '\0') {
    dialog->SetFileName(FullPath(c.last));
  }
  std::string shown;
  AnswerDialog([&c, &shown](QFileDialog& open) {
    shown = open.selectedNameFilter().toStdString();
    if (*c.chosen != '\0') {
      open.selectNameFilter(c.chosen);
    }
    Type(open, FullPath(c.typed));
    static_cast<QDialog&>(open).accept();
  });
  ASSERT_TRUE(dialog->Execute());
  EXPECT_EQ(shown, c.shown);
  EXPECT_EQ(dialog->FileName(), FullPath(c.fileName));
}

INSTANTIATE_TEST_SUITE_P(
    Choices, FileDialogTypeTest,
    testing::Values(
        ChosenTypeCase{"BmpChosen", "", "PNG picture (*.png)", "BMP picture (*.bmp)", "as4",
                       "as4.bmp"},
        // A name's own extension stays, whatever the type.
        ChosenTypeCase{"BmpChosenPngTyped", "", "PNG picture (*.png)", "BMP picture (*.bmp)",
                       "as4.png", "as4.png"},
        ChosenTypeCase{"BmpChosenOtherTyped", "", "PNG picture (*.png)", "BMP picture (*.bmp)",
                       "as4.jpg", "as4.jpg"},
        ChosenTypeCase{"PngChosen", "", "PNG picture (*.png)", "PNG picture (*.png)", "as4",
                       "as4.png"},
        // A type without an extension of its own: the default one.
        ChosenTypeCase{"AllFilesChosen", "", "PNG picture (*.png)", "All files (*)", "as4",
                       "as4.png"},
        // The type of the name chosen last comes first, and gives its extension.
        ChosenTypeCase{"BmpLast", "old.bmp", "BMP picture (*.bmp)", "", "as5", "as5.bmp"},
        ChosenTypeCase{"BmpInCapitalsLast", "OLD.BMP", "BMP picture (*.bmp)", "", "as5", "as5.bmp"},
        ChosenTypeCase{"OtherLast", "old.txt", "All files (*)", "", "as5", "as5.png"},
        ChosenTypeCase{"BmpLastPngChosen", "old.bmp", "BMP picture (*.bmp)", "PNG picture (*.png)",
                       "as5", "as5.png"},
        ChosenTypeCase{"NoneLast", "", "PNG picture (*.png)", "", "as5", "as5.png"}),
    [](const testing::TestParamInfo<ChosenTypeCase>& test) {
      return std::string(test.param.name);
    });

// The dialog knows the whole name before it closes, so it asks before a file is replaced.
TEST_F(FileDialogTest, AskingToReplaceAFileNamesItWithTheChosenTypesExtension) {
  std::ofstream("as4.bmp") << "x";
  auto* dialog = form_->Create<TSaveDialog>();
  dialog->SetFilter(kPictureTypes);
  dialog->SetDefaultExt("png");
  std::string question;
  AnswerDialog([&question](QFileDialog& open) {
    open.selectNameFilter("BMP picture (*.bmp)");
    Type(open, FullPath("as4"));
    AnswerDialog<QMessageBox>(
        [&question](QMessageBox& box) {
          question = box.text().toStdString();
          box.button(QMessageBox::Yes)->click();
        },
        &open);
    static_cast<QDialog&>(open).accept();
  });
  ASSERT_TRUE(dialog->Execute());
  EXPECT_EQ(dialog->FileName(), FullPath("as4.bmp"));
  EXPECT_NE(question.find("as4.bmp"), std::string::npos) << question;
}

TEST_F(FileDialogTest, OpenDialogShowsFirstTheTypeOfTheFileOpenedLast) {
  auto* dialog = form_->Create<TOpenDialog>();
  dialog->SetFilter("Pictures (*.png *.jpg);;All files (*)");
  for (const auto& [last, shown] :
       {std::pair{"cat.JPG", "Pictures (*.png *.jpg)"}, std::pair{"cat.raw", "All files (*)"}}) {
    dialog->SetFileName(FullPath(last));
    std::string type;
    AnswerDialog([&type](QFileDialog& open) {
      type = open.selectedNameFilter().toStdString();
      open.reject();
    });
    EXPECT_FALSE(dialog->Execute());
    EXPECT_EQ(type, shown) << last;
  }
}

struct DialogKind {
  const char* name;
  TOpenDialog* (*create)(TForm& owner);
};

void PrintTo(const DialogKind& kind, std::ostream* out) {
  *out << kind.name;
}

class FileDialogListingTest : public FileDialogTest,
                              public testing::WithParamInterface<DialogKind> {
protected:
  // The type the dialog's list shows beside name, empty until the list has it.
  static QString ListedType(QFileDialog& dialog, const QString& name) {
    auto* list = dialog.findChild<QListView*>("listView");
    if (list == nullptr || list->model() == nullptr) {
      return {};
    }
    const QAbstractItemModel& files = *list->model();
    const QModelIndex shown = list->rootIndex();
    for (int row = 0; row < files.rowCount(shown); ++row) {
      if (files.index(row, 0, shown).data().toString() == name) {
        return files.index(row, kTypeColumn, shown).data().toString();
      }
    }
    return {};
  }

  static constexpr int kTypeColumn = 2;
};

// Root's /proc/kmsg: a dialog that read a listed file's first bytes to choose its icon would
// wait for it for ever.
TEST_P(FileDialogListingTest, ListsAFileThatCannotBeReadWithoutAWaitWithoutOpeningIt) {
  BlockingFile kmsg(FullPath("kmsg"));
  TOpenDialog* dialog = GetParam().create(*form_);
  // Named last time, so that the dialog opens in its directory and looks the name up.
  dialog->SetFileName(FullPath("kmsg"));
  bool listed = false;
  AnswerDialog([&listed](QFileDialog& shown) {
    // And typed again, as a user does, for the name box's completion.
    Type(shown, FullPath("kmsg"));
    listed = QTest::qWaitFor([&shown] { return !ListedType(shown, "kmsg").isEmpty(); }, 10000);
    shown.reject();
  });
  EXPECT_FALSE(dialog->Execute());
  EXPECT_TRUE(listed) << "the file was never listed with its type";
  EXPECT_FALSE(kmsg.Opened()) << "the dialog opened the file to show it";
}

INSTANTIATE_TEST_SUITE_P(
    Dialogs, FileDialogListingTest,
    testing::Values(DialogKind{"Open", [](TForm& owner) { return owner.Create<TOpenDialog>(); }},
                    DialogKind{
                        "Save",
                        [](TForm& owner) -> TOpenDialog* { return owner.Create<TSaveDialog>(); }}),
    [](const testing::TestParamInfo<DialogKind>& test) { return std::string(test.param.name); });

}  // namespace
