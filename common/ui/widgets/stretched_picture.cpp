/*
 * Paints one stored pixmap over the whole widget, whatever its size.
 */
#include "common/ui/widgets/stretched_picture.h"

#include <QPainter>

StretchedPicture::StretchedPicture(QWidget* parent, const QPixmap& picture)
    : QWidget(parent), picture_(picture) {
  setFocusPolicy(Qt::NoFocus);
}

void StretchedPicture::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  // Without smoothing, enlarged pixels keep hard edges instead of blending.
  painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
  painter.drawPixmap(rect(), picture_);
}
