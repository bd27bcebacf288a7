// The three program icons.
#pragma once

#include <vector>

#include "icon_scene.h"

namespace icons {

// Tarsil: two clusters of red and green dots split by a straight line.
Scene TarsilIcon();
// Wendor: a grid of dots, green inside a disc and red outside it.
Scene WendorIcon();
// Mureth: coloured nearest-prototype cells, each with its prototype dot.
Scene MurethIcon();

std::vector<Scene> AllIcons();

// The part of the square [lo, hi]^2 that is nearer to seeds[index] than to any
// other seed, as a convex polygon.
std::vector<Point> VoronoiCell(const std::vector<Point>& seeds, std::size_t index, double lo,
                               double hi);

}  // namespace icons
