/*
 * Reports the layer's current prototype positions to a sink as panel pixels.
 */
#include "competitive/core/prototype_marks.h"

#include <optional>

#include "common/core/to_pixel.h"

void PrototypeMarks::Marks(MarkSink& sink) const {
  // SetClassCount checks nothing, so the second bound keeps i inside the arrays.
  for (std::int32_t i = 0; i < layer_.ClassCount() && i < PrototypeLayer::MaxPrototypes; ++i) {
    const std::optional<std::int32_t> x =
        ToPixelIfFits(PrototypeLayer::PixelsPerUnit, layer_.Wx()[i]);
    const std::optional<std::int32_t> y =
        ToPixelIfFits(PrototypeLayer::PixelsPerUnit, layer_.Wy()[i]);
    if (x && y) sink.Mark(*x, *y);
  }
}
