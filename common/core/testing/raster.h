#pragma once

#include <algorithm>
#include <vector>

#include "common/core/colour.h"
#include "common/core/plot_panel.h"

// Whether two rasters hold the same pixels.
inline bool SamePixels(const PlotPanel& a, const PlotPanel& b) {
  return std::equal(a.Pixels(), a.Pixels() + PlotPanel::Size * PlotPanel::Size, b.Pixels());
}

// A copy of the panel's pixels, row by row, to compare with a later state.
inline std::vector<Colour> RasterOf(const PlotPanel& panel) {
  return {panel.Pixels(), panel.Pixels() + PlotPanel::Size * PlotPanel::Size};
}
