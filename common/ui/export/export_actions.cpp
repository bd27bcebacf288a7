/*
 * Carries out the copy, save and whole-window picture commands. Both saves take the same path: a
 * start folder and a free name are worked out, the user is asked, the content becomes bytes in
 * memory, and only then is the file written. The SaveFolders passed in is the state they share.
 */
#include "common/ui/export/export_actions.h"

#include <QBuffer>
#include <QClipboard>
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <algorithm>

#include "common/core/csv_writer.h"
#include "common/core/plot_panel.h"
#include "common/ui/export/result_file.h"
#include "common/ui/export/save_file_name.h"
#include "common/ui/widgets/plot_view.h"
#include "common/ui/widgets/raster_image.h"

namespace {

// `folder` is only the fallback kind, as the last saved file's folder comes first. The proposed
// name is checked against that same start folder, so it is known to be free only there.
QString AskPath(QWidget* parent, const SaveFolders& folders, const QString& caption,
                QStandardPaths::StandardLocation folder, const QString& filter,
                const QString& suffix) {
  const QString start = folders.StartFolder(folder);
  const QString proposed = QDir(start).filePath(ProposedFileName(start, suffix));
  return folders.Ask(parent, {caption, proposed, filter, suffix});
}

// The folder is remembered only after a successful write, so a failed save leaves the next dialog
// starting where this one did.
void Write(QWidget* window, SaveFolders& folders, const QString& path, const QByteArray& bytes) {
  if (WriteResultFile(window, path, bytes)) folders.Saved(path);
}

}  // namespace

void CopyPicture(const QImage& picture) { QGuiApplication::clipboard()->setImage(picture); }

void SavePicture(QWidget* window, SaveFolders& folders, const QImage& picture) {
  const QString path =
      AskPath(window, folders, QStringLiteral("Zapisz obraz"), QStandardPaths::PicturesLocation,
              QStringLiteral("Obrazy PNG (*.png)"), QStringLiteral("png"));
  if (path.isEmpty()) return;
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  picture.save(&buffer, "PNG");
  Write(window, folders, path, bytes);
}

void SaveData(QWidget* window, SaveFolders& folders, const StateTable& table) {
  const QString path =
      AskPath(window, folders, QStringLiteral("Zapisz dane"), QStandardPaths::DocumentsLocation,
              QStringLiteral("Pliki CSV (*.csv)"), QStringLiteral("csv"));
  if (path.isEmpty()) return;
  const std::string csv = StateTableCsv(table);
  Write(window, folders, path, QByteArray(csv.data(), static_cast<qsizetype>(csv.size())));
}

QImage WindowPicture(QWidget& window) {
  QList<PlotView*> views = window.findChildren<PlotView*>();
  // findChildren follows the object tree, which need not match the order on the screen.
  std::sort(views.begin(), views.end(), [&window](const PlotView* a, const PlotView* b) {
    return a->mapTo(&window, QPoint()).x() < b->mapTo(&window, QPoint()).x();
  });
  if (views.size() == 1) return RasterImage(views.front()->Raster());
  // Each view gets a slot PlotPanel::Size wide: at 300, two views are drawn at left = 0 and left =
  // 300.
  QImage picture(PlotPanel::Size * static_cast<int>(views.size()), PlotPanel::Size,
                 QImage::Format_RGB32);
  picture.fill(Qt::white);
  QPainter painter(&picture);
  int left = 0;
  for (const PlotView* view : views) {
    painter.drawImage(left, 0, RasterImage(view->Raster()));
    left += PlotPanel::Size;
  }
  return picture;
}
