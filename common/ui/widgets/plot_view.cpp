#include "common/ui/widgets/plot_view.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPen>

#include "common/core/plot_marks.h"
#include "common/ui/widgets/plot_overlay.h"
#include "common/ui/widgets/raster_image.h"

namespace {

constexpr int MarkArm = 4;  // pixels from a cross's centre to its ends

// Draws each mark as a magenta cross on a white outline, which stands out
// on the white panel, on black and on every colour of the trails.
class CrossPainter final : public MarkSink {
 public:
  CrossPainter(QPainter& painter, QList<QPoint>& drawn) : painter_(painter), drawn_(drawn) {}

  void Mark(std::int32_t x, std::int32_t y) override {
    if (x < -MarkArm || y < -MarkArm || x > PlotPanel::Size + MarkArm ||
        y > PlotPanel::Size + MarkArm)
      return;
    const QPoint centre(x, y);
    for (const QPen& pen : {QPen(Qt::white, 3), QPen(QColor(255, 0, 255), 1)}) {
      painter_.setPen(pen);
      painter_.drawLine(centre + QPoint(-MarkArm, -MarkArm), centre + QPoint(MarkArm, MarkArm));
      painter_.drawLine(centre + QPoint(-MarkArm, MarkArm), centre + QPoint(MarkArm, -MarkArm));
    }
    drawn_.append(centre);
  }

 private:
  QPainter& painter_;
  QList<QPoint>& drawn_;
};

constexpr int RingRadius = 6;

// Draws each mark as a magenta ring on a white outline round the sample.
class RingPainter final : public MarkSink {
 public:
  RingPainter(QPainter& painter, QList<QPoint>& drawn) : painter_(painter), drawn_(drawn) {}

  void Mark(std::int32_t x, std::int32_t y) override {
    if (x < -RingRadius || y < -RingRadius || x > PlotPanel::Size + RingRadius ||
        y > PlotPanel::Size + RingRadius)
      return;
    const QPoint centre(x, y);
    for (const QPen& pen : {QPen(Qt::white, 4), QPen(QColor(255, 0, 255), 2)}) {
      painter_.setPen(pen);
      painter_.drawEllipse(centre, RingRadius, RingRadius);
    }
    drawn_.append(centre);
  }

 private:
  QPainter& painter_;
  QList<QPoint>& drawn_;
};

}  // namespace

PlotView::PlotView(QWidget* parent)
    : QWidget(parent),
      panel_(std::make_unique<PlotPanel>()),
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
  marksShown_.clear();
  sampleMarksShown_.clear();
  // Overlays and marks stand on raster pixels, whatever the zoom.
  painter.scale(static_cast<double>(width()) / PlotPanel::Size,
                static_cast<double>(height()) / PlotPanel::Size);
  for (const PlotOverlay* overlay : overlays_) {
    painter.save();
    overlay->Paint(painter);
    painter.restore();
  }
  if (marksOn_ && marks_) {
    CrossPainter crosses(painter, marksShown_);
    marks_->Marks(crosses);
  }
  if (sampleMarksOn_ && sampleMarks_) {
    RingPainter rings(painter, sampleMarksShown_);
    sampleMarks_->Marks(rings);
  }
}

void PlotView::ShowSampleMarks(bool shown) {
  if (shown == sampleMarksOn_) return;
  sampleMarksOn_ = shown;
  update();
}

void PlotView::ShowMarks(bool shown) {
  if (shown == marksOn_) return;
  marksOn_ = shown;
  update();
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
