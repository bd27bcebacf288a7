#include "common/ui/form/button_face.h"

#include <QPalette>
#include <QWidget>

#include "common/ui/form/light_palette.h"

void UseButtonFaceBackground(QWidget& widget) {
  // The light palette's button face, whatever the desktop's theme.
  QPalette palette = LightPalette();
  palette.setColor(QPalette::Window, palette.color(QPalette::Button));
  widget.setPalette(palette);
  widget.setAutoFillBackground(true);
}
