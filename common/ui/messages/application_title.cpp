#include "common/ui/messages/application_title.h"

#include <QCoreApplication>

namespace {
QString& StoredTitle() {
  static QString title;
  return title;
}
}  // namespace

QString ApplicationTitleFromPath(const QString& executablePath) {
  QString name = executablePath;
  const qsizetype folderEnd = name.lastIndexOf(QLatin1Char('/'));
  if (folderEnd >= 0) name = name.mid(folderEnd + 1);
  const qsizetype stop = name.indexOf(QLatin1Char('.'));
  if (stop >= 0) name.truncate(stop);
  if (name.isEmpty()) return name;
  return name.left(1) + name.mid(1).toLower();
}

QString ExecutableTitle() {
  // On Linux Qt reads /proc/self/exe, so a link named otherwise still gives
  // the program's own name.
  return ApplicationTitleFromPath(QCoreApplication::applicationFilePath());
}

void SetApplicationTitle(const QString& title) { StoredTitle() = title; }

const QString& ApplicationTitle() { return StoredTitle(); }
