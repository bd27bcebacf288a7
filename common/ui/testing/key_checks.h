#pragma once

#include <QAccessible>
#include <QByteArray>
#include <QKeySequence>
#include <QString>
#include <functional>

class QObject;
class QWidget;

// Shows `form`, waits until it is the active window, gives `focus` the
// keyboard focus and types `key` there, as a user would. False when the
// window never became active.
bool PressKey(QWidget& form, QWidget& focus, const QKeySequence& key);

// What a screen reader is told about `widget`.
QString AccessibleText(QWidget& widget, QAccessible::Text which);

// One row of a screen-reader table: the control `control` of `form` is
// announced by `name` and, unless empty, described by `description`.
void CheckAccessibleControl(QWidget& form, const QString& control, const QString& name,
                            const QString& description);

// Two windows in the same state: a click on `button` in `clicked`, and
// `key` typed in the control `focus` of `keyed`, must leave them showing
// the same (`stateOf` says what a window shows), and the key must change
// what `keyed` showed.
void CheckKeyMatchesClick(QWidget& clicked, QWidget& keyed, const QString& button,
                          const QString& focus, const QKeySequence& key,
                          const std::function<QByteArray(QWidget&)>& stateOf);

// F1, typed in `focus`, opens one about box captioned `caption` (closed
// here by its button) and leaves the field's text as it was.
void CheckInfoKeyOpensTheAboutBox(QWidget& form, QWidget& focus, const QString& caption);

// Ctrl+Q, typed in `focus`, closes `form`, the last window, so the event
// loop ends with exit code 0.
void CheckCloseKeyEndsTheProgram(QWidget& form, QWidget& focus);

// Runs the event loop with `type`, called once the loop runs (in the
// thread of `context`), typing the key that ends the program: the loop ends
// by itself with exit code 0, `form` hidden, the last window closed once.
void CheckTypedKeyEndsTheProgram(QWidget& form, QObject& context,
                                 const std::function<void()>& type);
