#pragma once

#include <QImage>
#include <QPixmap>

// The about box's picture: 123 x 50 pixels in 24-bit colour, a small
// network of neurons with a sigmoid and two classes of samples.
QImage AboutPicture();

// The picture as the about box draws it: the colour of its lower-left pixel
// is see-through.
QPixmap TransparentByLowerLeft(const QImage& picture);
