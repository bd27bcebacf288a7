// Build-time tool: writes every program icon as <name>.svg and, painted at each
// size given, as <name>-<size>.png into the folder given.
//   icon_render <output folder> <size>...
#include <QImage>
#include <QPainter>
#include <QPolygonF>
#include <QString>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "icon_designs.h"
#include "icon_svg.h"

namespace {

QColor ToQColor(icons::Rgb c) { return QColor(c.r, c.g, c.b); }

void Paint(QPainter& painter, const icons::Shape& s) {
  if (s.strokeWidth > 0.0) {
    QPen pen(ToQColor(s.stroke), s.strokeWidth);
    pen.setCapStyle(s.kind == icons::ShapeKind::Line ? Qt::RoundCap : Qt::FlatCap);
    pen.setJoinStyle(s.kind == icons::ShapeKind::Polygon ? Qt::RoundJoin : Qt::MiterJoin);
    painter.setPen(pen);
  } else {
    painter.setPen(Qt::NoPen);
  }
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

QImage Render(const icons::Scene& scene, int size) {
  QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.scale(size / icons::kCanvas, size / icons::kCanvas);
  for (const icons::Shape& s : scene.shapes) Paint(painter, s);
  painter.end();
  return image;
}

bool WriteText(const std::string& path, const std::string& text) {
  std::ofstream file(path, std::ios::binary);
  file << text;
  return static_cast<bool>(file.flush());
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: %s <output folder> <size>...\n", argv[0]);
    return 2;
  }
  const std::string folder = argv[1];
  std::vector<int> sizes;
  for (int i = 2; i < argc; ++i) {
    const int size = std::atoi(argv[i]);
    if (size < 16 || size > 1024) {
      std::fprintf(stderr, "size out of range 16..1024: %s\n", argv[i]);
      return 2;
    }
    sizes.push_back(size);
  }
  for (const icons::Scene& scene : icons::AllIcons()) {
    const std::string stem = folder + "/" + scene.name;
    if (!WriteText(stem + ".svg", icons::ToSvg(scene))) {
      std::fprintf(stderr, "cannot write %s.svg\n", stem.c_str());
      return 1;
    }
    for (const int size : sizes) {
      const std::string path = stem + "-" + std::to_string(size) + ".png";
      if (!Render(scene, size).save(QString::fromStdString(path), "PNG")) {
        std::fprintf(stderr, "cannot write %s\n", path.c_str());
        return 1;
      }
    }
  }
  return 0;
}
