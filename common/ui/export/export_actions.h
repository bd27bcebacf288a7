#pragma once

class QImage;
class QWidget;
class StateTable;

// What the plot menu's items and the window's export keys do. Each only
// reads what it is given; a file that cannot be written is told in a box
// over `window`.

// Puts `picture` on the clipboard, pixel for pixel.
void CopyPicture(const QImage& picture);
// Asks for a file name (in the pictures folder) and writes `picture` as PNG.
void SavePicture(QWidget* window, const QImage& picture);
// Asks for a file name (in the documents folder) and writes `table` as CSV.
void SaveData(QWidget* window, const StateTable& table);
