#include "common/ui/widgets/edit_field.h"

#include <QKeyEvent>
#include <limits>

EditField::EditField(QWidget* parent) : QLineEdit(parent) {
  // The default limit of 32767 characters would cut a long pasted text
  // without a word.
  setMaxLength(std::numeric_limits<int>::max());
}

void EditField::keyPressEvent(QKeyEvent* event) {
  const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
  // Only the typed character Enter runs: a chord with Ctrl, Alt or Meta
  // types no character.
  const bool chord =
      event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
  if (enter && !chord) emit enterPressed();
  QLineEdit::keyPressEvent(event);
}
