#include "common/ui/export/result_file.h"

#include <unistd.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <climits>

#include "common/ui/messages/message_boxes.h"

namespace {

// QSaveFile writes beside the target under its name plus ".XXXXXX" when it
// replaces a file (and always where the file system has no unnamed files).
constexpr qsizetype TemporarySuffixLength = 7;

QString Quoted(const QString& text) {
  return QStringLiteral("„") + QDir::toNativeSeparators(text) + QStringLiteral("”");
}

// The file a save really writes: links followed as QSaveFile follows them.
QFileInfo Target(const QString& path) {
  QFileInfo file(path);
  for (int depth = 0; depth < 128 && file.isSymLink(); ++depth) file.setFile(file.symLinkTarget());
  return file;
}

// The longest name, in bytes, the folder of `file` takes.
qsizetype NameLimit(const QFileInfo& file) {
  const long limit = pathconf(QFile::encodeName(file.absolutePath()).constData(), _PC_NAME_MAX);
  return limit > 0 ? limit : NAME_MAX;
}

// Why the name of `target` cannot be written in its folder, or an empty
// text when it can: the name itself, or the temporary name made from it,
// is longer than the folder takes.
QString NameTooLong(const QFileInfo& target) {
  const qsizetype length = QFile::encodeName(target.fileName()).size();
  const qsizetype limit = NameLimit(target);
  if (length > limit) return QStringLiteral("Nazwa pliku jest za długa; wybierz krótszą.");
  if (length + TemporarySuffixLength > limit) {
    return QStringLiteral(
        "Nazwa pliku jest za długa: zapis idzie najpierw do pliku tymczasowego "
        "o nazwie dłuższej o kilka znaków. Wybierz krótszą nazwę.");
  }
  return {};
}

// Why the file could not be opened: a link leads nowhere, the folder is
// gone, the name is too long, or the user may not write there.
QString OpenFailure(const QString& path) {
  const QFileInfo target = Target(path);
  if (!target.dir().exists()) {
    if (QFileInfo(path).isSymLink()) {
      return QStringLiteral(
                 "Ten plik jest dowiązaniem, które prowadzi donikąd: folder %1 nie istnieje.")
          .arg(Quoted(target.absolutePath()));
    }
    return QStringLiteral("Folder %1 nie istnieje.").arg(Quoted(target.absolutePath()));
  }
  if (const QString name = NameTooLong(target); !name.isEmpty()) return name;
  return QStringLiteral("Brak prawa zapisu w folderze %1 albo do tego pliku.")
      .arg(Quoted(target.absolutePath()));
}

QString BrokenOffText() {
  return QStringLiteral("Zapis przerwał się w połowie; być może na dysku nie ma już miejsca.");
}

// Why the complete temporary file could not take the target's place.
QString CommitFailure(const QString& path) {
  const QString name = NameTooLong(Target(path));
  return name.isEmpty() ? BrokenOffText() : name;
}

void ShowFailure(QWidget* parent, const QString& path, const QString& reason) {
  const QString text = QStringLiteral("Nie udało się zapisać pliku %1.\n%2")
                           .arg(Quoted(QFileInfo(path).fileName()), reason);
  CentredMessageBox box(QMessageBox::Warning, text, parent);
  box.exec();
}

}  // namespace

void ShowSaveFailure(QWidget* parent, const QString& path, const QString& reason) {
  ShowFailure(parent, path, reason);
}

bool WriteResultFile(QWidget* parent, const QString& path, const QByteArray& bytes) {
  // The bytes go to a temporary file beside the target that replaces it only
  // once everything is written: a failure leaves any earlier file as it was.
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) {
    ShowFailure(parent, path, OpenFailure(path));
    return false;
  }
  // A small write only fills the buffer, and commit does not look at how
  // its own flush went: a full disk shows in the flush asked for here. A
  // cancelled file is thrown away by commit.
  const bool written = file.write(bytes) == bytes.size() && file.flush();
  if (!written) file.cancelWriting();
  if (!file.commit()) {
    ShowFailure(parent, path, written ? CommitFailure(path) : BrokenOffText());
    return false;
  }
  return true;
}
