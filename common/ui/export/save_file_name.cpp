#include "common/ui/export/save_file_name.h"

#include <QDateTime>
#include <QDir>
#include <QFileDialog>

#include "common/ui/messages/application_title.h"

namespace {

QString AskWithDialog(QWidget* parent, const SaveFileRequest& request) {
  QFileDialog dialog(parent, request.caption, request.proposedPath, request.filter);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setFileMode(QFileDialog::AnyFile);
  dialog.setDefaultSuffix(request.suffix);
  if (dialog.exec() != QDialog::Accepted) return {};
  const QStringList files = dialog.selectedFiles();
  return files.isEmpty() ? QString() : files.front();
}

SaveFileNameAsker& Asker() {
  static SaveFileNameAsker asker;
  return asker;
}

}  // namespace

QString AskSaveFileName(QWidget* parent, const SaveFileRequest& request) {
  const SaveFileNameAsker& asker = Asker();
  return asker ? asker(parent, request) : AskWithDialog(parent, request);
}

void SetSaveFileNameAsker(SaveFileNameAsker asker) { Asker() = std::move(asker); }

QString StartFolder(QStandardPaths::StandardLocation location) {
  const QString folder = QStandardPaths::writableLocation(location);
  if (!folder.isEmpty() && QDir(folder).exists()) return folder;
  return QDir::homePath();
}

QString ProposedFileName(const QString& suffix) {
  const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmm"));
  return ApplicationTitle().toLower() + QLatin1Char('-') + stamp + QLatin1Char('.') + suffix;
}
