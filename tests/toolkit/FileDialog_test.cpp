#include "FileDialog.h"

#include "Application.h"
#include "Form.h"
#include "WorkDirectory.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QTimer>

#include <filesystem>
#include <fstream>
#include <functional>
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

}  // namespace
