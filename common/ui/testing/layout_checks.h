#pragma once

#include <QRect>
#include <QString>

class QLabel;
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
