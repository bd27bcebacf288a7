/*
 * Shows a PlotPanel's raster in a widget of fixed size and turns a left press and release over it
 * into clicked(). Painting converts the panel's current pixels afresh, so a changed panel needs
 * just a repaint to appear.
 */
#include "common/ui/plot_view.h"

#include <QMouseEvent>
#include <QPainter>

namespace {
// 0x00BBGGRR to Qt's 0xAARRGGBB, opaque.
constexpr QRgb ToQtRgb(Colour colour) {
  const std::uint32_t red = colour & 0xFFu;
  const std::uint32_t green = (colour >> 8) & 0xFFu;
  const std::uint32_t blue = (colour >> 16) & 0xFFu;
  // Red and blue trade places: 0x000000FF, pure red, becomes 0xFFFF0000.
  return 0xFF000000u | (red << 16) | (green << 8) | blue;
}
}  // namespace

// A panel passed in is borrowed and has to outlive the view. panel_ reads ownPanel_, so ownPanel_
// must be the member declared first.
PlotView::PlotView(QWidget* parent, PlotPanel* panel)
    : QWidget(parent),
      ownPanel_(panel ? nullptr : std::make_unique<PlotPanel>()),
      panel_(panel ? panel : ownPanel_.get()),
      frame_(PlotPanel::Size, PlotPanel::Size, QImage::Format_ARGB32) {
  setFixedSize(PlotPanel::Size, PlotPanel::Size);
  // Qt then skips clearing the background, so paintEvent has to cover the whole widget.
  setAttribute(Qt::WA_OpaquePaintEvent);
  setFocusPolicy(Qt::NoFocus);
}

PlotView::~PlotView() = default;

void PlotView::paintEvent(QPaintEvent*) {
  const Colour* source = panel_->Pixels();
  for (int y = 0; y < PlotPanel::Size; ++y) {
    auto* line = reinterpret_cast<QRgb*>(frame_.scanLine(y));
    for (int x = 0; x < PlotPanel::Size; ++x) line[x] = ToQtRgb(source[y * PlotPanel::Size + x]);
  }
  QPainter painter(this);
  // Nearest neighbour: on a high-density screen every raster pixel becomes
  // a clean block of device pixels.
  painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
  painter.drawImage(QRect(0, 0, PlotPanel::Size, PlotPanel::Size), frame_);
}

void PlotView::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) leftPressed_ = true;
  event->accept();
}

void PlotView::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  // Read before the flag is cleared: a release counts as a click when its press began here too.
  const bool wasPressed = leftPressed_;
  leftPressed_ = false;
  event->accept();
  if (wasPressed && rect().contains(event->position().toPoint())) emit clicked();
}
