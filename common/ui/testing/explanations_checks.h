#pragma once

#include <QString>
#include <QStringList>

class DemoForm;
class ExplanationsWindow;
class LearningFigures;
class PlotView;
class QWidget;

// The rows the window's figure table shows, each "label: value".
QStringList ShownFigures(const ExplanationsWindow& window);
// The rows `figures` gives now, in the same form.
QStringList CurrentFigures(const LearningFigures& figures);
// How many windows "Objaśnienia" exist.
int ExplanationsWindows();

// The window "Objaśnienia" of a shown program: opened from `plot`'s menu
// without taking the focus from `field` or moving the main window, placed
// beside it, showing `figures` afresh after a run by F5 and a reset by
// Ctrl+N while the main window's Tab order stays; Shift+F1 raises the one
// window; Escape in the main window leaves it and Escape in it closes it.
void CheckExplanationsWindow(DemoForm& form, PlotView& plot, QWidget& field,
                             const LearningFigures& figures);
