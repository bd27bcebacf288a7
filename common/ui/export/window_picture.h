#pragma once

#include <QImage>

class QWidget;

// The picture of every plot view in `window`, left to right as they stand,
// side by side with no gap between them: 300 x 300 for one plot, 600 x 300
// for two, each pixel its raster's, with no alpha channel.
QImage WindowPicture(QWidget& window);
