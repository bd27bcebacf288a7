/*
 * Rasterises an icon scene into a square image with a transparent background. Render scales canvas
 * units to pixels and passes the shapes to Paint in order, so later ones cover earlier ones.
 */
#include "icon_paint.h"

#include <QPainter>
#include <QPolygonF>

namespace icons {
namespace {

QColor ToQColor(icons::Rgb c) { return QColor(c.r, c.g, c.b); }

void Paint(QPainter& painter, const icons::Shape& s) {
  if (s.strokeWidth > 0.0) {
    QPen pen(ToQColor(s.stroke), s.strokeWidth);
    pen.setCapStyle(s.kind == icons::ShapeKind::Line ? Qt::RoundCap : Qt::FlatCap);
    pen.setJoinStyle(s.kind == icons::ShapeKind::Polygon ? Qt::RoundJoin : Qt::MiterJoin);
    painter.setPen(pen);
  } else {
    // A Qt pen of width 0 still draws a one-pixel line, so an unstroked shape needs NoPen.
    painter.setPen(Qt::NoPen);
  }
  // The painter keeps its brush between shapes, so an unfilled one must clear it.
  painter.setBrush(s.filled ? QBrush(ToQColor(s.fill)) : QBrush(Qt::NoBrush));

  switch (s.kind) {
    case icons::ShapeKind::RoundedRect: {
      const QRectF rect(s.origin.x, s.origin.y, s.width, s.height);
      if (s.radius > 0.0) {
        painter.drawRoundedRect(rect, s.radius, s.radius);
      } else {
        painter.drawRect(rect);
      }
      break;
    }
    case icons::ShapeKind::Circle:
      // For a circle the origin is the centre; for a rectangle it is the top-left corner.
      painter.drawEllipse(QPointF(s.origin.x, s.origin.y), s.radius, s.radius);
      break;
    case icons::ShapeKind::Line:
      painter.drawLine(QPointF(s.points[0].x, s.points[0].y),
                       QPointF(s.points[1].x, s.points[1].y));
      break;
    case icons::ShapeKind::Polygon: {
      QPolygonF corners;
      for (const icons::Point p : s.points) corners << QPointF(p.x, p.y);
      painter.drawPolygon(corners);
      break;
    }
  }
}

}  // namespace

QImage Render(const icons::Scene& scene, int size) {
  QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
  // A new QImage starts with uninitialised pixels.
  image.fill(Qt::transparent);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.scale(size / icons::kCanvas, size / icons::kCanvas);
  for (const icons::Shape& s : scene.shapes) Paint(painter, s);
  // Ends painting before the return value is formed; the painter's destructor would run only
  // afterwards.
  painter.end();
  return image;
}

}  // namespace icons
