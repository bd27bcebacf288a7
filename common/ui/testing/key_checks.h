#pragma once

#include <QAccessible>
#include <QKeySequence>
#include <QString>

class QWidget;

// Shows `form`, waits until it is the active window, gives `focus` the
// keyboard focus and types `key` there, as a user would. False when the
// window never became active.
bool PressKey(QWidget& form, QWidget& focus, const QKeySequence& key);

// What a screen reader is told about `widget`.
QString AccessibleText(QWidget& widget, QAccessible::Text which);

// F1, typed in `focus`, opens one about box captioned `caption` (closed
// here by its button) and leaves the field's text as it was.
void CheckInfoKeyOpensTheAboutBox(QWidget& form, QWidget& focus, const QString& caption);

// Ctrl+Q, typed in `focus`, closes `form`, the last window, so the event
// loop ends with exit code 0.
void CheckCloseKeyEndsTheProgram(QWidget& form, QWidget& focus);
