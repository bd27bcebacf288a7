#pragma once

#include <QImage>

class PlotPanel;

// Writes the raster into `image` (300 x 300, 32 bits a pixel), each colour
// 0x00BBGGRR as Qt's opaque 0xFFRRGGBB.
void CopyRasterInto(const PlotPanel& panel, QImage& image);

// The raster as a picture of its own, pixel for pixel, with no alpha channel.
QImage RasterImage(const PlotPanel& panel);
