#pragma once

#include <QFileIconProvider>
#include <QMimeDatabase>

// Icons and type names for the file dialogs' lists, told from a file's name and kind alone.
// Qt's own provider reads a file's first bytes to tell its type, and a file such as root's
// /proc/kmsg keeps that read waiting for ever.
class NameOnlyFileIcons : public QFileIconProvider {
public:
  using QFileIconProvider::icon;
  QIcon icon(const QFileInfo& info) const override;
  QString type(const QFileInfo& info) const override;

private:
  QMimeType TypeByName(const QFileInfo& info) const;

  QMimeDatabase types_;
};
