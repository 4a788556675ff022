#include "toolkit/InputQuery.h"

#include <QApplication>
#include <QInputDialog>
#include <QString>

bool InputQuery(const std::string& caption, const std::string& prompt, std::string& value) {
  QInputDialog dialog(QApplication::activeWindow());
  dialog.setWindowTitle(QString::fromStdString(caption));
  dialog.setLabelText(QString::fromStdString(prompt));
  dialog.setTextValue(QString::fromStdString(value));
  if (dialog.exec() != QDialog::Accepted) {
    return false;
  }
  value = dialog.textValue().toStdString();
  return true;
}
