#include "toolkit/FileDialog.h"

#include "toolkit/FileTypes.h"
#include "toolkit/Form.h"
#include "toolkit/qt/NameOnlyFileIcons.h"
#include "toolkit/qt/Widgets.h"

#include <QFileDialog>
#include <QString>
#include <QStringList>

#include <utility>

namespace {

// Qt's dialog, where a name typed without an extension gets that of the type chosen when the
// user accepts (Qt's own would give it the default one whatever the type).
class ChosenTypeDialog : public QFileDialog {
public:
  ChosenTypeDialog(QWidget* parent, const std::string& title, std::string defaultExt)
      : QFileDialog(parent, QString::fromStdString(title)), defaultExt_(std::move(defaultExt)) {
    setDefaultSuffix(QString::fromStdString(defaultExt_));
  }

protected:
  void accept() override {
    if (!defaultExt_.empty()) {
      const std::string chosen = TypeExtension(selectedNameFilter().toStdString());
      setDefaultSuffix(QString::fromStdString(chosen.empty() ? defaultExt_ : chosen));
    }
    QFileDialog::accept();
  }

private:
  std::string defaultExt_;
};

}  // namespace

TOpenDialog::TOpenDialog(TForm& owner) : TOpenDialog(owner, Purpose::Open) {}

TOpenDialog::TOpenDialog(TForm& owner, Purpose purpose) : TComponent(owner), purpose_(purpose) {}

bool TOpenDialog::Execute() {
  // Qt's own dialog, the same on every desktop, and one the window system cannot keep from
  // the toolkit's modal loop.
  NameOnlyFileIcons icons;  // outlives the dialog, which does not own it
  ChosenTypeDialog dialog(WindowOf(Owner()), title_, defaultExt_);
  dialog.setIconProvider(&icons);
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  if (purpose_ == Purpose::Save) {
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
  } else {
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
  }
  dialog.setNameFilter(QString::fromStdString(filter_));
  if (!fileName_.empty()) {
    // The type of the name typed last comes first, so that a new name typed without an
    // extension gets that type again.
    if (const std::string fitting = TypeFitting(filter_, fileName_); !fitting.empty()) {
      dialog.selectNameFilter(QString::fromStdString(fitting));
    }
    dialog.selectFile(QString::fromStdString(fileName_));
  }
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
    return false;
  }
  fileName_ = dialog.selectedFiles().front().toStdString();
  return true;
}
