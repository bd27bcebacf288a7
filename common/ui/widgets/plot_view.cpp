#include "common/ui/widgets/plot_view.h"

#include <QMouseEvent>
#include <QPainter>

#include "common/ui/widgets/raster_image.h"

PlotView::PlotView(QWidget* parent, PlotPanel* panel)
    : QWidget(parent),
      ownPanel_(panel ? nullptr : std::make_unique<PlotPanel>()),
      panel_(panel ? panel : ownPanel_.get()),
      frame_(PlotPanel::Size, PlotPanel::Size, QImage::Format_ARGB32) {
  setFixedSize(PlotPanel::Size, PlotPanel::Size);
  setAttribute(Qt::WA_OpaquePaintEvent);
  setFocusPolicy(Qt::NoFocus);
}

PlotView::~PlotView() = default;

void PlotView::paintEvent(QPaintEvent*) {
  CopyRasterInto(*panel_, frame_);
  QPainter painter(this);
  // Nearest neighbour: on a high-density screen, or zoomed, every raster
  // pixel becomes a clean block of pixels.
  painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
  painter.drawImage(rect(), frame_);
}

void PlotView::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) leftPressed_ = true;
  event->accept();
}

void PlotView::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  const bool wasPressed = leftPressed_;
  leftPressed_ = false;
  event->accept();
  if (wasPressed && rect().contains(event->position().toPoint())) emit clicked();
}
