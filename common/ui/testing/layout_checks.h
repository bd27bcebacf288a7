#pragma once

#include <QRect>
#include <QString>

class QAbstractButton;
class QLabel;
class QSize;
class QWidget;

// Where a label's text puts clear ink, relative to the label, when drawn
// as the label draws it but without its clipping.
QRect InkOf(const QLabel& label);

// Checks one row of a window's layout table: the control `name` is a child
// of `form` at `geometry`; a label shows `text` in navy bold with all its ink
// inside; a field shows `text` in bold; an icon button carries `hint` as its
// tooltip and accessible name and takes no focus; a plot panel is a sunken
// one-pixel bevel. `pixelSize` 0 means the font size is not checked.
// Failures are recorded by Qt Test; the caller's test then fails.
void CheckLayoutControl(QWidget& form, const QString& name, const QRect& geometry,
                        const QString& text, int pixelSize, const QString& hint);

// The conventions every main window keeps: `caption` as its title, also as
// the platform receives it; a fixed client size; a title bar with the
// caption alone; the button-face background and the 11-pixel font. Shows
// the window and waits until it is exposed.
void CheckFixedMainWindow(QWidget& form, const QString& caption, const QSize& clientSize);

// Clicking `closeButton` closes `form`, the last window, so the event loop
// ends with exit code 0 (a safety timer ends a loop that would not).
void CheckCloseButtonEndsTheProgram(QWidget& form, QAbstractButton& closeButton);

// About boxes that exist as top-level windows (the start-up one included).
int TopLevelAboutBoxes();
