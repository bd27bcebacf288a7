#pragma once

#include <algorithm>

#include "common/core/plot_panel.h"

// Whether two rasters hold the same pixels.
inline bool SamePixels(const PlotPanel& a, const PlotPanel& b) {
  return std::equal(a.Pixels(), a.Pixels() + PlotPanel::Size * PlotPanel::Size, b.Pixels());
}
