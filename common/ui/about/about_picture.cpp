#include "common/ui/about/about_picture.h"

#include <QBitmap>
#include <QPainter>
#include <QPainterPath>
#include <array>
#include <cmath>

namespace {
constexpr int Width = 123;
constexpr int Height = 50;

// The see-through colour; it fills the background and the lower-left pixel.
const QColor Background(255, 0, 255);

struct Node {
  int x;
  int y;
};

// The box shows the picture at about three quarters of its size, so every
// stroke is two pixels wide or more to survive the shrinking.
void DrawNetwork(QPainter& painter) {
  const std::array<Node, 2> inputs{{{8, 8}, {8, 23}}};
  const std::array<Node, 3> hidden{{{44, 5}, {44, 16}, {44, 27}}};
  const Node output{78, 16};
  painter.setPen(QPen(QColor(0, 0, 128), 2));
  for (const Node& from : inputs)
    for (const Node& to : hidden) painter.drawLine(from.x, from.y, to.x, to.y);
  for (const Node& from : hidden) painter.drawLine(from.x, from.y, output.x, output.y);
  painter.drawLine(output.x, output.y, output.x + 14, output.y);
  auto node = [&painter](const Node& n, int radius, const QColor& fill) {
    painter.setBrush(fill);
    painter.setPen(QPen(Qt::black, 1));
    painter.drawEllipse(QPoint(n.x, n.y), radius, radius);
  };
  for (const Node& n : inputs) node(n, 4, QColor(0, 160, 0));
  for (const Node& n : hidden) node(n, 4, QColor(255, 220, 0));
  node(output, 5, QColor(220, 0, 0));
}

// The unit's answer: a sigmoid over the output.
void DrawSigmoid(QPainter& painter) {
  painter.setPen(QPen(QColor(96, 96, 96), 2));
  painter.drawLine(95, 29, 121, 29);
  painter.drawLine(108, 2, 108, 29);
  painter.setPen(QPen(QColor(0, 0, 220), 2));
  QPainterPath curve;
  for (int x = 95; x <= 121; ++x) {
    const double s = 1.0 / (1.0 + std::exp(-(x - 108) / 2.5));
    const QPointF p(x, 27 - 23 * s);
    if (x == 95)
      curve.moveTo(p);
    else
      curve.lineTo(p);
  }
  painter.setBrush(Qt::NoBrush);
  painter.drawPath(curve);
}

// Two classes of samples below the network, a line between them.
void DrawSamples(QPainter& painter) {
  const std::array<Node, 4> classA{{{6, 36}, {14, 34}, {9, 43}, {19, 40}}};
  const std::array<Node, 4> classB{{{22, 46}, {28, 40}, {30, 47}, {31, 34}}};
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(255, 0, 0));
  for (const Node& n : classA) painter.drawEllipse(QPoint(n.x, n.y), 3, 3);
  painter.setBrush(QColor(0, 128, 0));
  for (const Node& n : classB) painter.drawEllipse(QPoint(n.x, n.y), 3, 3);
  painter.setPen(QPen(QColor(0, 0, 128), 2));
  painter.drawLine(12, 49, 32, 31);
}
}  // namespace

QImage AboutPicture() {
  QImage image(Width, Height, QImage::Format_RGB888);
  image.fill(Background);
  {
    // No antialiasing: edge pixels must not blend into the see-through colour.
    QPainter painter(&image);
    DrawNetwork(painter);
    DrawSigmoid(painter);
    DrawSamples(painter);
  }
  image.setPixelColor(0, Height - 1, Background);
  return image;
}

QPixmap TransparentByLowerLeft(const QImage& picture) {
  QPixmap pixmap = QPixmap::fromImage(picture);
  const QRgb seeThrough = picture.pixel(0, picture.height() - 1);
  pixmap.setMask(pixmap.createMaskFromColor(QColor::fromRgb(seeThrough), Qt::MaskInColor));
  return pixmap;
}
