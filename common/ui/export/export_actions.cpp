#include "common/ui/export/export_actions.h"

#include <QBuffer>
#include <QClipboard>
#include <QDir>
#include <QGuiApplication>
#include <QImage>

#include "common/core/csv_writer.h"
#include "common/ui/export/result_file.h"
#include "common/ui/export/save_file_name.h"

namespace {

QString AskPath(QWidget* parent, const QString& caption, QStandardPaths::StandardLocation folder,
                const QString& filter, const QString& suffix) {
  const QString proposed = QDir(StartFolder(folder)).filePath(ProposedFileName(suffix));
  return AskSaveFileName(parent, {caption, proposed, filter, suffix});
}

}  // namespace

void CopyPicture(const QImage& picture) { QGuiApplication::clipboard()->setImage(picture); }

void SavePicture(QWidget* window, const QImage& picture) {
  const QString path = AskPath(window, QStringLiteral("Zapisz obraz"), QStandardPaths::PicturesLocation,
                               QStringLiteral("Obrazy PNG (*.png)"), QStringLiteral("png"));
  if (path.isEmpty()) return;
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  picture.save(&buffer, "PNG");
  WriteResultFile(window, path, bytes);
}

void SaveData(QWidget* window, const StateTable& table) {
  const QString path = AskPath(window, QStringLiteral("Zapisz dane"), QStandardPaths::DocumentsLocation,
                               QStringLiteral("Pliki CSV (*.csv)"), QStringLiteral("csv"));
  if (path.isEmpty()) return;
  const std::string csv = StateTableCsv(table);
  WriteResultFile(window, path, QByteArray(csv.data(), static_cast<qsizetype>(csv.size())));
}
