#include "common/ui/export/result_file.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

#include "common/ui/messages/centred_message_box.h"

namespace {

QString Quoted(const QString& text) {
  return QStringLiteral("„") + QDir::toNativeSeparators(text) + QStringLiteral("”");
}

// Why the file could not be opened: the folder is gone, or the user may not
// write there.
QString OpenFailure(const QString& path) {
  const QFileInfo file(path);
  if (!file.dir().exists()) {
    return QStringLiteral("Folder %1 nie istnieje.").arg(Quoted(file.absolutePath()));
  }
  return QStringLiteral("Brak prawa zapisu w folderze %1 albo do tego pliku.")
      .arg(Quoted(file.absolutePath()));
}

void ShowFailure(QWidget* parent, const QString& path, const QString& reason) {
  const QString text =
      QStringLiteral("Nie udało się zapisać pliku %1.\n%2").arg(Quoted(QFileInfo(path).fileName()), reason);
  CentredMessageBox box(QMessageBox::Warning, text, parent);
  box.exec();
}

}  // namespace

bool WriteResultFile(QWidget* parent, const QString& path, const QByteArray& bytes) {
  // The bytes go to a temporary file beside the target that replaces it only
  // once everything is written: a failure leaves any earlier file as it was.
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) {
    ShowFailure(parent, path, OpenFailure(path));
    return false;
  }
  // A short write cancels, and commit then throws the temporary file away.
  if (file.write(bytes) != bytes.size()) file.cancelWriting();
  if (!file.commit()) {
    ShowFailure(parent, path,
                QStringLiteral("Zapis przerwał się w połowie; być może na dysku nie ma już miejsca."));
    return false;
  }
  return true;
}
