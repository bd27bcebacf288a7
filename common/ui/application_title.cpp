/*
 * Derives the program's title from a path and holds the one copy the process shares.
 */
#include "common/ui/application_title.h"

#include <algorithm>

namespace {
// Empty until a title is set; references handed out earlier see later changes.
QString& StoredTitle() {
  static QString title;
  return title;
}
}  // namespace

QString ApplicationTitleFromPath(const QString& executablePath) {
  QString name = executablePath;
  const qsizetype folderEnd =
      std::max(name.lastIndexOf(QLatin1Char('/')), name.lastIndexOf(QLatin1Char('\\')));
  if (folderEnd >= 0) name = name.mid(folderEnd + 1);
  // A name like ".bin" is cut to nothing, hence the empty check below.
  const qsizetype stop = name.indexOf(QLatin1Char('.'));
  if (stop >= 0) name.truncate(stop);
  if (name.isEmpty()) return name;
  return name.left(1) + name.mid(1).toLower();
}

void SetApplicationTitle(const QString& title) { StoredTitle() = title; }

const QString& ApplicationTitle() { return StoredTitle(); }
