/*
 * Works out where a save dialog starts, which name it proposes and which path the user chose.
 * SaveFolders remembers the folder of the last saved file; without it the platform's folder of the
 * wanted kind is used, then the home folder.
 */
#include "common/ui/export/save_file_name.h"

#include <QDateTime>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QRegularExpression>

#include "common/ui/messages/message_boxes.h"

namespace {

QString AskWithDialog(QWidget* parent, const SaveFileRequest& request) {
  QFileDialog dialog(parent, request.caption, request.proposedPath, request.filter);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setFileMode(QFileDialog::AnyFile);
  dialog.setDefaultSuffix(request.suffix);
  // A name typed without a suffix takes that of the type chosen last.
  QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog,
                   [&dialog](const QString& filter) {
                     // From "Obrazy PNG (*.png)" this captures "png". A filter without such a
                     // pattern leaves the earlier suffix in force.
                     const QRegularExpressionMatch suffix =
                         QRegularExpression(QStringLiteral("\\*\\.(\\w+)")).match(filter);
                     if (suffix.hasMatch()) dialog.setDefaultSuffix(suffix.captured(1));
                   });
  if (dialog.exec() != QDialog::Accepted) return {};
  const QStringList files = dialog.selectedFiles();
  return files.isEmpty() ? QString() : files.front();
}

}  // namespace

QString AskSaveFileName(QWidget* parent, const SaveFileRequest& request) {
  return AskWithDialog(parent, request);
}

QString StartFolder(QStandardPaths::StandardLocation location) {
  const QString folder = QStandardPaths::writableLocation(location);
  if (!folder.isEmpty() && QDir(folder).exists()) return folder;
  return QDir::homePath();
}

QString SaveFolders::StartFolder(QStandardPaths::StandardLocation location) const {
  // Checked at each call, since the folder can vanish between two saves; last_ is kept and counts
  // again if the folder returns.
  if (!last_.isEmpty() && QDir(last_).exists()) return last_;
  return ::StartFolder(location);
}

void SaveFolders::Saved(const QString& path) { last_ = QFileInfo(path).absolutePath(); }

QString ProposedFileName(const QString& folder, const QString& suffix, const QDateTime& now) {
  const QString stem = ApplicationTitle().toLower() + QLatin1Char('-') +
                       now.toString(QStringLiteral("yyyyMMdd-HHmm"));
  const QDir dir(folder);
  const auto taken = [&](const QString& name) {
    const QFileInfo file(dir.filePath(name));
    // exists() follows links and is false for one that leads nowhere, so isSymLink() is needed to
    // count that name as taken.
    return file.exists() || file.isSymLink();
  };
  QString name = stem + QLatin1Char('.') + suffix;
  // The plain name counts as the first, so numbering starts at 2: with it and "-2" taken, the
  // result ends in "-3".
  for (int n = 2; taken(name); ++n) {
    name = stem + QLatin1Char('-') + QString::number(n) + QLatin1Char('.') + suffix;
  }
  return name;
}
