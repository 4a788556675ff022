#include "toolkit/qt/NameOnlyFileIcons.h"

#include <QFileInfo>
#include <QIcon>

QIcon NameOnlyFileIcons::icon(const QFileInfo& info) const {
  if (info.isRoot()) {
    return icon(Drive);
  }
  if (info.isDir()) {
    return icon(Folder);
  }
  const QIcon themed = QIcon::fromTheme(TypeByName(info).iconName());
  return themed.isNull() ? icon(File) : themed;
}

QString NameOnlyFileIcons::type(const QFileInfo& info) const {
  // Only a regular file's type is looked for in its content; every other kind goes by its
  // kind alone.
  if (!info.isFile()) {
    return QFileIconProvider::type(info);
  }
  const QMimeType byName = TypeByName(info);
  return byName.comment().isEmpty() ? byName.name() : byName.comment();
}

QMimeType NameOnlyFileIcons::TypeByName(const QFileInfo& info) const {
  return types_.mimeTypeForFile(info.fileName(), QMimeDatabase::MatchExtension);
}
