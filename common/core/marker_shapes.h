#pragma once

#include <cstdint>

#include "common/core/plot_panel.h"

// Shapes beside the panel's own ellipse, for the colour-safe look's second
// class: a mark that differs in shape as well as in colour.

// The square filling the box (x1, y1)..(x2, y2), right and bottom exclusive,
// as Ellipse does: white inside, outlined inwards with the panel's pen.
void SquareMarker(PlotPanel& panel, std::int32_t x1, std::int32_t y1, std::int32_t x2,
                  std::int32_t y2);
