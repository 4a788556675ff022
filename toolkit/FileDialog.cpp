#include "FileDialog.h"

#include "Form.h"
#include "qt/NameOnlyFileIcons.h"
#include "qt/Widgets.h"

#include <QFileDialog>
#include <QString>
#include <QStringList>

TOpenDialog::TOpenDialog(TForm& owner) : TOpenDialog(owner, Purpose::Open) {}

TOpenDialog::TOpenDialog(TForm& owner, Purpose purpose) : TComponent(owner), purpose_(purpose) {}

bool TOpenDialog::Execute() {
  // Qt's own dialog, the same on every desktop, and one the window system cannot keep from
  // the toolkit's modal loop.
  NameOnlyFileIcons icons;  // outlives the dialog, which does not own it
  QFileDialog dialog(WindowOf(Owner()), QString::fromStdString(title_));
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
  dialog.setDefaultSuffix(QString::fromStdString(defaultExt_));
  if (!fileName_.empty()) {
    dialog.selectFile(QString::fromStdString(fileName_));
  }
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
    return false;
  }
  fileName_ = dialog.selectedFiles().front().toStdString();
  return true;
}
