/*
 * Saves a session's text to a JSON file and reads one back, asking for the path each time. Saving
 * shares the folder memory and the whole-file writer with the other exports, while reading has its
 * own asker and its own failure boxes. The content is passed on as plain bytes and not parsed
 * here; a refusal of it is told through ShowSessionRefused.
 */
#include "common/ui/export/session_actions.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>

#include "common/ui/export/result_file.h"
#include "common/ui/export/save_file_name.h"
#include "common/ui/messages/message_boxes.h"

namespace {

// A session is a few hundred kilobytes at most; anything far larger is no
// session and is not read into memory.
constexpr qint64 kLargestSession = 16 * 1024 * 1024;

const QString kFilter = QStringLiteral("Sesje (*.json)");

// The local static is built on first use, and the returned reference serves both to call the asker
// and to replace it. There is one for the whole program, not one for each window.
OpenFileAsker& Asker() {
  static OpenFileAsker asker;
  return asker;
}

QString AskWithDialog(QWidget* parent, const QString& startFolder) {
  QFileDialog dialog(parent, QStringLiteral("Wczytaj sesję"), startFolder, kFilter);
  dialog.setAcceptMode(QFileDialog::AcceptOpen);
  dialog.setFileMode(QFileDialog::ExistingFile);
  if (dialog.exec() != QDialog::Accepted) return {};
  const QStringList files = dialog.selectedFiles();
  return files.isEmpty() ? QString() : files.front();
}

void ShowBox(QWidget* window, const QString& text) {
  CentredMessageBox box(QMessageBox::Warning, text, window);
  box.exec();
}

}  // namespace

void SaveSessionFile(QWidget* window, SaveFolders& folders, const std::string& text) {
  const QString start = folders.StartFolder(QStandardPaths::DocumentsLocation);
  const QString proposed = QDir(start).filePath(ProposedFileName(start, QStringLiteral("json")));
  const QString path = folders.Ask(
      window, {QStringLiteral("Zapisz sesję"), proposed, kFilter, QStringLiteral("json")});
  if (path.isEmpty()) return;
  if (WriteResultFile(window, path, QByteArray(text.data(), static_cast<qsizetype>(text.size()))))
    folders.Saved(path);
}

// `folders` is const here: loading starts where the last save went but does not move that folder.
std::optional<std::string> ReadSessionFile(QWidget* window, const SaveFolders& folders) {
  const QString start = folders.StartFolder(QStandardPaths::DocumentsLocation);
  const QString path = Asker() ? Asker()(window, start) : AskWithDialog(window, start);
  if (path.isEmpty()) return std::nullopt;
  QFile file(path);
  const QString name = QStringLiteral("„") + QFileInfo(path).fileName() + QStringLiteral("”");
  if (!file.open(QIODevice::ReadOnly)) {
    // Existence is looked up only after the open failed, to choose between the two reasons.
    ShowBox(window, QStringLiteral("Nie udało się otworzyć pliku %1.\n%2")
                        .arg(name, QFileInfo::exists(path)
                                       ? QStringLiteral("Brak prawa odczytu tego pliku.")
                                       : QStringLiteral("Ten plik nie istnieje.")));
    return std::nullopt;
  }
  // Checked before reading, so an oversized file takes no memory: exactly 16777216 bytes still
  // passes, one more is refused.
  if (file.size() > kLargestSession) {
    ShowSessionRefused(window,
                       QStringLiteral("Plik %1 jest za duży jak na zapis sesji.").arg(name));
    return std::nullopt;
  }
  const QByteArray bytes = file.read(kLargestSession + 1);
  // read() gives an empty array both for an empty file and on an error, so error() has to tell
  // them apart. An empty file returns an empty string, not nullopt.
  if (file.error() != QFileDevice::NoError) {
    ShowBox(window, QStringLiteral("Nie udało się odczytać pliku %1.").arg(name));
    return std::nullopt;
  }
  return bytes.toStdString();
}

void ShowSessionRefused(QWidget* window, const QString& reason) {
  ShowBox(window, QStringLiteral("Nie wczytano sesji; program działa dalej bez zmian.\n") + reason);
}

void AskSessionFilesThrough(OpenFileAsker asker) { Asker() = std::move(asker); }
