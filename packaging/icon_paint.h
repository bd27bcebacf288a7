// Paints a program icon's shapes, for the installed PNG files and for the
// window icon a program falls back on when no icon theme has its picture.
#pragma once

#include <QImage>

#include "icon_scene.h"

namespace icons {

// The scene painted, antialiased, on a transparent square of `size` pixels.
QImage Render(const Scene& scene, int size);

}  // namespace icons
