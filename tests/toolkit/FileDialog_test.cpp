#include "FileDialog.h"

#include "Application.h"
#include "BlockingFile.h"
#include "Form.h"
#include "WorkDirectory.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QListView>
#include <QTest>
#include <QTimer>

#include <filesystem>
#include <fstream>
#include <functional>
#include <ostream>
#include <string>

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

  // Runs answer on the file dialog as soon as it is open. QFileDialog::accept() is reached
  // through QDialog, where it is public.
  static void AnswerDialog(std::function<void(QFileDialog& dialog)> answer) {
    auto* poll = new QTimer(QApplication::instance());
    QObject::connect(poll, &QTimer::timeout, poll, [poll, answer = std::move(answer)] {
      auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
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
