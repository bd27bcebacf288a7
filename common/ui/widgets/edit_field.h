#pragma once

#include <QLineEdit>

// A one-line parameter field. It holds a text of any length. Enter (main or
// keypad, Shift held or not) first runs the field's action to completion,
// then goes on to the field as usual, which inserts nothing for it; Enter
// with Ctrl, Alt or Meta held only goes on to the field.
class EditField final : public QLineEdit {
  Q_OBJECT

 public:
  explicit EditField(QWidget* parent = nullptr);

 signals:
  // Emitted synchronously inside the key handler, before the field sees the
  // key: connected handlers run their action to the end right there.
  void enterPressed();

 protected:
  void keyPressEvent(QKeyEvent* event) override;
};
