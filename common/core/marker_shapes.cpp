/*
 * Draws a bordered square pixel by pixel, accepting its corners in either order.
 */
#include "common/core/marker_shapes.h"

#include <algorithm>

#include "common/core/colour.h"

void SquareMarker(PlotPanel& panel, std::int32_t x1, std::int32_t y1, std::int32_t x2,
                  std::int32_t y2) {
  const std::int32_t left = std::min(x1, x2);
  const std::int32_t right = std::max(x1, x2);
  const std::int32_t top = std::min(y1, y2);
  const std::int32_t bottom = std::max(y1, y2);
  const std::int32_t pen = panel.PenWidth();
  const Colour ink = panel.PenColor();
  for (std::int32_t y = top; y < bottom; ++y) {
    for (std::int32_t x = left; x < right; ++x) {
      // Distances count inwards from each side: with left 10, right 20 and pen 2, columns 10, 11,
      // 18 and 19 are edge.
      const bool edge =
          x - left < pen || right - 1 - x < pen || y - top < pen || bottom - 1 - y < pen;
      panel.SetPixel(x, y, edge ? ink : colours::White);
    }
  }
}
