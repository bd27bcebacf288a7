#include "common/ui/export/plot_menu.h"

#include <QBuffer>
#include <QClipboard>
#include <QDir>
#include <QGuiApplication>
#include <QMenu>

#include "common/core/csv_writer.h"
#include "common/ui/messages/error_report.h"
#include "common/ui/widgets/raster_image.h"
#include "common/ui/widgets/plot_view.h"
#include "common/ui/export/result_file.h"
#include "common/ui/export/save_file_name.h"

PlotMenu::PlotMenu(PlotView& view, const StateTable& table, std::shared_ptr<SaveFolders> folders)
    : QObject(&view), view_(view), table_(table), folders_(std::move(folders)), menu_(new QMenu(&view)) {
  menu_->setObjectName(QStringLiteral("plotMenu"));
  // A click beside the open menu only closes it: on the plot it would
  // otherwise start a run.
  menu_->setAttribute(Qt::WA_NoMouseReplay);
  const auto guarded = [this](void (PlotMenu::*item)()) {
    return [this, item] { RunGuarded(view_.window(), [this, item] { (this->*item)(); }); };
  };
  connect(menu_->addAction(QString::fromUtf8(CopyImageText)), &QAction::triggered, this,
          guarded(&PlotMenu::CopyImage));
  connect(menu_->addAction(QString::fromUtf8(SaveImageText)), &QAction::triggered, this,
          guarded(&PlotMenu::SaveImage));
  connect(menu_->addAction(QString::fromUtf8(SaveDataText)), &QAction::triggered, this,
          guarded(&PlotMenu::SaveData));

  view.setContextMenuPolicy(Qt::CustomContextMenu);
  connect(&view, &QWidget::customContextMenuRequested, this,
          [this](const QPoint& at) { menu_->popup(view_.mapToGlobal(at)); });
}

void PlotMenu::CopyImage() { QGuiApplication::clipboard()->setImage(RasterImage(view_.Raster())); }

QString PlotMenu::AskPath(const QString& caption, QStandardPaths::StandardLocation folder,
                          const QString& filter, const QString& suffix) const {
  const QString start = folders_->StartFolder(folder);
  const QString proposed = QDir(start).filePath(ProposedFileName(start, suffix));
  return AskSaveFileName(view_.window(), {caption, proposed, filter, suffix});
}

void PlotMenu::Write(const QString& path, const QByteArray& bytes) {
  if (WriteResultFile(view_.window(), path, bytes)) folders_->Saved(path);
}

void PlotMenu::SaveImage() {
  const QString path = AskPath(QStringLiteral("Zapisz obraz"), QStandardPaths::PicturesLocation,
                               QStringLiteral("Obrazy PNG (*.png)"), QStringLiteral("png"));
  if (path.isEmpty()) return;
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  RasterImage(view_.Raster()).save(&buffer, "PNG");
  Write(path, bytes);
}

void PlotMenu::SaveData() {
  const QString path = AskPath(QStringLiteral("Zapisz dane"), QStandardPaths::DocumentsLocation,
                               QStringLiteral("Pliki CSV (*.csv)"), QStringLiteral("csv"));
  if (path.isEmpty()) return;
  const std::string csv = StateTableCsv(table_);
  Write(path, QByteArray(csv.data(), static_cast<qsizetype>(csv.size())));
}
