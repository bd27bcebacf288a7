/*
 * Prefers the desktop theme's picture and otherwise collects one pixmap per listed size from the
 * scene of that name, so a name that matches no scene leaves the icon without pixmaps, which Qt
 * reports as null.
 */
#include "common/ui/pictures/program_icon.h"

#include <QPixmap>

#include "icon_designs.h"
#include "icon_paint.h"

namespace {
// The sizes window managers and task bars commonly ask for.
constexpr int PaintedSizes[] = {16, 24, 32, 48, 64, 128, 256};

QIcon PaintedIcon(const QString& iconName) {
  QIcon icon;
  for (const icons::Scene& scene : icons::AllIcons()) {
    if (QString::fromStdString(scene.name) != iconName) continue;
    for (const int size : PaintedSizes) icon.addPixmap(QPixmap::fromImage(icons::Render(scene, size)));
  }
  return icon;
}
}  // namespace

QIcon ProgramIcon(const QString& iconName) {
  if (QIcon::hasThemeIcon(iconName)) return QIcon::fromTheme(iconName);
  return PaintedIcon(iconName);
}
