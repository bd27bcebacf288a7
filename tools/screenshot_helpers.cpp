/*
 * Grabs windows, the about box and a plot's context menu into picture files by driving the real
 * widgets, and returns whether each one was saved.
 */
#include "tools/screenshot_helpers.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMenu>
#include <QPainter>
#include <QTimer>
#include <QWidget>
#include <cstdio>

#include "common/ui/about/info_form.h"
#include "common/ui/widgets/plot_view.h"

bool SaveWindow(QWidget& window, const QDir& folder, const char* fileName) {
  const QString path = folder.filePath(QString::fromLatin1(fileName));
  const bool saved = window.grab().save(path);
  std::printf("%s %s\n", saved ? "saved" : "FAILED", qPrintable(path));
  return saved;
}

bool SaveAboutBox(QAbstractButton& infoButton, const QDir& folder, const char* fileName) {
  bool saved = false;
  // Set before the click, because the box is modal and click() returns only once it is closed: the
  // timer fires inside the box's own event loop. If no TInfoForm is active by then, saved stays
  // false.
  QTimer::singleShot(200, [&] {
    if (auto* box = qobject_cast<TInfoForm*>(QApplication::activeModalWidget())) {
      saved = SaveWindow(*box, folder, fileName);
      box->reject();
    }
  });
  infoButton.click();
  return saved;
}

bool SavePlotMenu(PlotView& view, QPoint at, const QDir& folder, const char* fileName) {
  QWidget& window = *view.window();
  emit view.customContextMenuRequested(at);
  QApplication::processEvents();
  auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
  if (!menu) {
    std::printf("FAILED no menu for %s\n", fileName);
    return false;
  }
  // The menu is a window of its own: paint it over the main window's
  // picture, on a canvas that holds both.
  const QPixmap form = window.grab();
  const QPixmap popup = menu->grab();
  const QPoint popupAt = window.mapFromGlobal(menu->pos());
  // A menu at x -20 moves the left edge of the union to -20, so the form is drawn at x 20 and the
  // menu at 0.
  const QRect both = QRect(QPoint(0, 0), form.size()) | QRect(popupAt, popup.size());
  QPixmap picture(both.size());
  picture.fill(Qt::white);
  {
    // The painter must end before the picture is saved, hence the block.
    QPainter painter(&picture);
    painter.drawPixmap(-both.topLeft(), form);
    painter.drawPixmap(popupAt - both.topLeft(), popup);
  }
  menu->close();
  const QString path = folder.filePath(QString::fromLatin1(fileName));
  const bool saved = picture.save(path);
  std::printf("%s %s\n", saved ? "saved" : "FAILED", qPrintable(path));
  return saved;
}
