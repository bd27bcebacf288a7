#pragma once

#include <QImage>

class QImage;
class QWidget;
class SaveFolders;
class StateTable;

// What the plot menu's items and the window's export keys do. Each only
// reads what it is given; a file that cannot be written is told in a box
// over `window`.

// Puts `picture` on the clipboard, pixel for pixel.
void CopyPicture(const QImage& picture);
// Asks for a file name (starting where `folders` says) and writes `picture`
// as PNG; a saved file moves the window's start folder.
void SavePicture(QWidget* window, SaveFolders& folders, const QImage& picture);
// The same for `table`, written as CSV.
void SaveData(QWidget* window, SaveFolders& folders, const StateTable& table);

// The picture of every plot view in `window`, left to right as they stand,
// side by side with no gap between them: 300 x 300 for one plot, 600 x 300
// for two, each pixel its raster's, with no alpha channel.
QImage WindowPicture(QWidget& window);
