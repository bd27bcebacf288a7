/*
 * Builds a one-button modal box and positions it in its show event, not at construction.
 */
#include "common/ui/centred_message_box.h"

#include <QRect>
#include <QScreen>

#include "common/ui/application_title.h"
#include "common/ui/light_palette.h"

CentredMessageBox::CentredMessageBox(QMessageBox::Icon icon, const QString& text, QWidget* parent)
    : QMessageBox(icon, ApplicationTitle(), text, QMessageBox::Ok, parent) {
  setWindowModality(Qt::ApplicationModal);
  UseLightPalette(*this);
}

void CentredMessageBox::showEvent(QShowEvent* event) {
  // The box has its final size only now.
  QMessageBox::showEvent(event);
  if (const QScreen* shown = screen()) {
    // Measured with the frame, so the title bar counts in the centring; with no screen the box
    // stays where Qt put it.
    QRect frame(QPoint(0, 0), frameGeometry().size());
    frame.moveCenter(shown->availableGeometry().center());
    move(frame.topLeft());
  }
}
