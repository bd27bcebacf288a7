#pragma once

#include <QLineEdit>

// A one-line parameter field. Enter (main or keypad) first runs the field's
// action to completion, then goes on to the field as usual, which inserts
// nothing for it.
class EditField final : public QLineEdit {
  Q_OBJECT

 public:
  using QLineEdit::QLineEdit;

 signals:
  // Emitted synchronously inside the key handler, before the field sees the
  // key: connected handlers run their action to the end right there.
  void enterPressed();

 protected:
  void keyPressEvent(QKeyEvent* event) override;
};
