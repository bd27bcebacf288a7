/*
 * Copies the palette's button colour into its window role and has the widget paint it.
 */
#include "common/ui/button_face.h"

#include <QPalette>
#include <QWidget>

void UseButtonFaceBackground(QWidget& widget) {
  QPalette palette = widget.palette();
  palette.setColor(QPalette::Window, palette.color(QPalette::Button));
  widget.setPalette(palette);
  widget.setAutoFillBackground(true);
}
