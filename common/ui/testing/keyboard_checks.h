#pragma once

#include <QString>

class DemoForm;
class StateTable;

// Every action of a shown program, by keys alone, each typed where the
// keyboard is (the focused control, or the open menu): a run (F5), the
// Voronoi map (F6, where there is a button for it), a reset (Ctrl+N), the
// about box (F1, left to close by itself); the window's picture to the
// clipboard (Ctrl+Shift+C) and to a PNG file (Ctrl+S), the data to CSV
// (Ctrl+Shift+S), the plot menus (Shift+F10, again for the next plot, an
// item chosen by arrows and Return and by its key, Escape), "Objaśnienia"
// (Shift+F1 opens it, again enters it, Escape closes it) and the end of the
// program (Ctrl+Q). Save dialogs are answered with files in `folder`.
void CheckKeyboardAlone(DemoForm& form, const StateTable& table, const QString& folder);
