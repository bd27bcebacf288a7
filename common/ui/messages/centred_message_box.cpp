/*
 * Shows a one-button box centred by its frame: the constructor gives FrameCentring a callback for
 * the screen's middle, and showEvent starts the placing.
 */
#include "common/ui/messages/centred_message_box.h"

#include <QRect>
#include <QScreen>

#include "common/ui/messages/application_title.h"
#include "common/ui/form/frame_centring.h"
#include "common/ui/form/light_palette.h"

CentredMessageBox::CentredMessageBox(QMessageBox::Icon icon, const QString& text, QWidget* parent)
    : QMessageBox(icon, ApplicationTitle(), text, QMessageBox::Ok, parent),
      centring_(new FrameCentring(*this, [this] {
        // Asked at each placing, so the screen is the box's current one; availableGeometry leaves
        // out desktop panels.
        const QScreen* shown = screen();
        return shown ? shown->availableGeometry().center() : QPoint();
      })) {
  setWindowModality(Qt::ApplicationModal);
  UseLightPalette(*this);
}

void CentredMessageBox::showEvent(QShowEvent* event) {
  // The box has its final size only now.
  QMessageBox::showEvent(event);
  centring_->Centre();
}
