/*
 * Adds an Enter signal to a line edit; other keys pass straight through.
 */
#include "common/ui/edit_field.h"

#include <QKeyEvent>

void EditField::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) emit enterPressed();
  QLineEdit::keyPressEvent(event);
}
