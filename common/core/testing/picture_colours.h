#pragma once

#include <algorithm>
#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "common/core/plot_panel.h"

// The colours of a picture, commonest first, white (the brush) and black
// (the frame) left out, with how many pixels have each.
inline std::vector<std::pair<Colour, std::int64_t>> CommonestColours(const PlotPanel& panel) {
  std::map<Colour, std::int64_t> counts;
  for (std::int32_t y = 0; y < PlotPanel::Size; ++y) {
    for (std::int32_t x = 0; x < PlotPanel::Size; ++x) {
      const Colour c = panel.Pixel(x, y);
      if (c != colours::White && c != colours::Black) ++counts[c];
    }
  }
  std::vector<std::pair<Colour, std::int64_t>> sorted(counts.begin(), counts.end());
  std::stable_sort(sorted.begin(), sorted.end(),
                   [](const auto& a, const auto& b) { return a.second > b.second; });
  return sorted;
}
