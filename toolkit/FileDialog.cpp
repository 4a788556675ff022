#include "FileDialog.h"

#include "Form.h"
#include "qt/Widgets.h"

#include <QFileDialog>
#include <QString>
#include <QStringList>

TSaveDialog::TSaveDialog(TForm& owner) : TComponent(owner) {}

bool TSaveDialog::Execute() {
  // Qt's own dialog, the same on every desktop, and one the window system cannot keep from
  // the toolkit's modal loop.
  QFileDialog dialog(WindowOf(Owner()), QString::fromStdString(title_));
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setFileMode(QFileDialog::AnyFile);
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
