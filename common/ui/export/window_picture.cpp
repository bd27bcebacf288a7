/*
 * Joins the rasters of a window's plot views into one picture, sorting the views by their place on
 * the screen and painting them into equal slots. A lone view's raster is returned without
 * painting.
 */
#include "common/ui/export/window_picture.h"

#include <QPainter>
#include <algorithm>

#include "common/core/plot_panel.h"
#include "common/ui/widgets/plot_view.h"
#include "common/ui/widgets/raster_image.h"

QImage WindowPicture(QWidget& window) {
  QList<PlotView*> views = window.findChildren<PlotView*>();
  // Both origins are mapped to the window because a view's own x() is relative to its parent.
  std::sort(views.begin(), views.end(), [&window](const PlotView* a, const PlotView* b) {
    return a->mapTo(&window, QPoint()).x() < b->mapTo(&window, QPoint()).x();
  });
  if (views.size() == 1) return RasterImage(views.front()->Raster());
  QImage picture(PlotPanel::Size * static_cast<int>(views.size()), PlotPanel::Size, QImage::Format_RGB32);
  picture.fill(Qt::white);
  QPainter painter(&picture);
  int left = 0;
  for (const PlotView* view : views) {
    painter.drawImage(left, 0, RasterImage(view->Raster()));
    left += PlotPanel::Size;
  }
  return picture;
}
