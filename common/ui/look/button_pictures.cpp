/*
 * Paints small square pictures in memory, anew on each call, with no image files to load. The
 * calculator and the check mark start as rows of characters that FromRows turns into pixels
 * through a colour function; the others are drawn with QPainter, smoothed except for the Voronoi
 * map, which keeps to whole pixels. DisabledLook works on a finished picture, judging it only by
 * opacity and brightness, so the disabled versions follow any change to the normal ones.
 */
#include "common/ui/look/button_pictures.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygon>
#include <QPolygonF>
#include <QRadialGradient>

namespace {
QImage Blank(int side) {
  // A new QImage holds undefined pixels, so it must be filled before a picture covers only part of
  // it.
  QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  return image;
}

// Pixel art: one character a pixel, '.' transparent, others looked up.
QImage FromRows(const char* const* rows, int side, QRgb (*colourOf)(char)) {
  // The caller must supply `side` strings of at least `side` characters each. The colour functions
  // return opaque colours, which are the same in premultiplied form and can be stored as they are.
  QImage image = Blank(side);
  for (int y = 0; y < side; ++y)
    for (int x = 0; x < side; ++x)
      if (rows[y][x] != '.') image.setPixel(x, y, colourOf(rows[y][x]));
  return image;
}

QRgb CalculatorColour(char c) {
  switch (c) {
    case 'k': return qRgb(0, 0, 0);
    case 'g': return qRgb(128, 128, 128);
    case 'l': return qRgb(192, 192, 192);
    case 'c': return qRgb(0, 255, 255);
    case 'r': return qRgb(255, 0, 0);
    case 'd': return qRgb(64, 64, 64);
    default: return qRgb(255, 255, 255);
  }
}

// The character is ignored, as the check mark has one colour; the parameter is there to fit
// FromRows.
QRgb CheckColour(char) { return qRgb(0, 0, 128); }
}  // namespace

QImage CalculatorPicture() {
  static const char* const rows[16] = {
      "..kkkkkkkkkkkk..", "..kllllllllllk..", "..klkkkkkkkklk..", "..klkccccccklk..",
      "..klkccccccklk..", "..klkkkkkkkklk..", "..kllllllllllk..", "..kllllllllllk..",
      "..kllllllllllk..", "..kllllllllllk..", "..kllllllllllk..", "..kllllllllllk..",
      "..kllllllllllk..", "..kllllllllllk..", "..kllllllllllk..", "..kkkkkkkkkkkk..",
  };
  QImage image = FromRows(rows, 16, CalculatorColour);
  // Keys are two pixels wide; the red one stands out at the lower right.
  for (int y : {7, 9, 11, 13})
    for (int x : {4, 7, 10}) {
      // Keys two wide, starting three apart, cover columns 4-5, 7-8 and 10-11 and leave one column
      // of the body between them.
      const QRgb key = (y == 11 && x == 10) ? CalculatorColour('r') : CalculatorColour('d');
      image.setPixel(x, y, key);
      image.setPixel(x + 1, y, key);
    }
  return image;
}

QImage CalculatorPictureDisabled() { return DisabledLook(CalculatorPicture()); }

QImage ResetArrowPicture() {
  QImage image = Blank(32);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  // A band that rises on the right, bends over the top and comes down on
  // the left, ending in a head that points to the left.
  QPainterPath band;
  band.moveTo(26, 27);
  band.lineTo(26, 15);
  // The box has its centre at (18, 15), so the quarter turn starts at (26, 15), where the line
  // ended, and stops at (18, 5).
  band.arcTo(QRectF(10, 5, 16, 20), 0, 90);
  band.lineTo(14, 5);
  QPainterPathStroker stroker;
  stroker.setWidth(6);
  stroker.setCapStyle(Qt::FlatCap);
  stroker.setJoinStyle(Qt::RoundJoin);
  QPainterPath shape = stroker.createStroke(band);
  QPainterPath head;
  head.addPolygon(QPolygonF({QPointF(15, -2), QPointF(3, 5), QPointF(15, 12)}));
  head.closeSubpath();
  // The band ends at x = 14 and the head's base lies at 15; the overlap lets both merge into one
  // outline with no line between them.
  shape = shape.united(head);
  painter.setPen(QPen(QColor(128, 96, 0), 1.2));
  painter.setBrush(QColor(255, 220, 0));
  // The head's upper corner is at y = -2; moved down by 6 it lies at 4, inside the image.
  painter.translate(0, 6);
  painter.drawPath(shape.simplified());
  return image;
}

QImage InfoBallPicture() {
  QImage image = Blank(28);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  // The gradient's centre is up and to the left of the ball's, (14, 14), which makes the ball look
  // lit from there.
  QRadialGradient shade(QPointF(10, 9), 17);
  shade.setColorAt(0.0, QColor(240, 240, 240));
  shade.setColorAt(0.6, QColor(170, 170, 170));
  shade.setColorAt(1.0, QColor(100, 100, 100));
  painter.setPen(QPen(QColor(80, 80, 80), 1));
  painter.setBrush(shade);
  painter.drawEllipse(QRectF(1, 1, 26, 26));
  // The letter i: a dot over a stem with a foot.
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(220, 0, 0));
  painter.drawEllipse(QRectF(11.5, 5, 5, 5));
  painter.drawRect(QRectF(12, 11.5, 4, 10));
  painter.drawRect(QRectF(10, 11.5, 3, 2));
  painter.drawRect(QRectF(10, 20, 8, 2));
  return image;
}

QImage CloseCrossPicture() {
  QImage image = Blank(26);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  QPainterPath cross;
  cross.moveTo(5, 5);
  cross.lineTo(21, 21);
  cross.moveTo(21, 5);
  cross.lineTo(5, 21);
  QPainterPathStroker stroker;
  stroker.setWidth(5);
  stroker.setCapStyle(Qt::SquareCap);
  painter.setPen(QPen(QColor(128, 0, 0), 1));
  painter.setBrush(QColor(235, 0, 0));
  // Simplifying merges the two crossing bars, so the dark outline does not run through the middle
  // of the cross.
  painter.drawPath(stroker.createStroke(cross).simplified());
  return image;
}

QImage VoronoiPicture() {
  QImage image(16, 16, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::white);
  QPainter painter(&image);
  painter.setPen(Qt::NoPen);
  // Four cells of a nearest-point map, each with its own mark.
  painter.setBrush(QColor(0, 255, 255));
  // With no pen a rectangle fills exactly its size: this one covers pixels 1 to 3, the next 4 to
  // 6, so they touch only at a corner.
  painter.drawRect(1, 1, 3, 3);
  painter.drawRect(4, 4, 3, 3);
  painter.setBrush(QColor(0, 0, 255));
  painter.drawPolygon(QPolygon({QPoint(9, 7), QPoint(15, 1), QPoint(15, 7)}));
  painter.setBrush(QColor(255, 0, 0));
  painter.drawRect(9, 9, 6, 6);
  painter.setPen(QColor(255, 200, 0));
  painter.drawLine(2, 12, 6, 12);
  painter.drawLine(4, 10, 4, 14);
  // The cell borders.
  painter.setPen(Qt::black);
  painter.drawLine(0, 8, 15, 8);
  painter.drawLine(8, 0, 8, 15);
  return image;
}

// The map is opaque throughout, so the grey pixels cover the whole white shadow and none of it
// shows.
QImage VoronoiPictureDisabled() { return DisabledLook(VoronoiPicture()); }

QImage CheckMarkPicture() {
  static const char* const rows[9] = {
      "........n", ".......nn", "......nnn", "n....nnn.", "nn..nnn..",
      "nnnnnn...", ".nnnn....", "..nn.....", ".........",
  };
  return FromRows(rows, 9, CheckColour);
}

QImage DisabledLook(const QImage& picture) {
  // Brightness needs colours not multiplied by alpha: a grey of 240 at alpha 128 would otherwise
  // read as about 120 and turn dark instead of light.
  const QImage source = picture.convertToFormat(QImage::Format_ARGB32);
  QImage result(source.size(), QImage::Format_ARGB32);
  result.fill(Qt::transparent);
  const QRgb shadow = qRgb(255, 255, 255);
  const QRgb dark = qRgb(128, 128, 128);
  const QRgb light = qRgb(192, 192, 192);
  // Shadow first, so the grey picture lies on top of it.
  for (int y = 0; y < source.height(); ++y)
    for (int x = 0; x < source.width(); ++x)
      if (qAlpha(source.pixel(x, y)) > 127 && x + 1 < source.width() && y + 1 < source.height())
        result.setPixel(x + 1, y + 1, shadow);
  for (int y = 0; y < source.height(); ++y)
    for (int x = 0; x < source.width(); ++x) {
      const QRgb pixel = source.pixel(x, y);
      if (qAlpha(pixel) <= 127) continue;
      // qGray weighs green most: cyan gives 167 and becomes light, pure red gives 87 and becomes
      // dark.
      result.setPixel(x, y, qGray(pixel) < 160 ? dark : light);
    }
  return result;
}
