#pragma once

#include <array>
#include <cstdint>

#include "common/core/plot_panel.h"
#include "competitive/core/prototype_layer.h"

// The square the map paints: columns and rows ScanFirst..ScanLast, measured
// from the panel's centre pixel.
namespace voronoi {
inline constexpr std::int32_t Centre = 150;
inline constexpr std::int32_t ScanFirst = 10;
inline constexpr std::int32_t ScanLast = 290;
}  // namespace voronoi

// Clears `right` and paints columns and rows 10..290 with the palette colour
// of the nearest prototype, measured from the prototypes' rounded pixel
// offsets; a tie goes to the higher-numbered prototype. The layer is only read.
// Layers within the fast scan's range (voronoi_fast_scan.h) go through it,
// the others through the rule.
void DrawVoronoi(const PrototypeLayer& layer, PlotPanel& right);
// The same map with prototype i's cell in colours[i].
void DrawVoronoiIn(const PrototypeLayer& layer, const PrototypeColours& colours, PlotPanel& right);

// The same map by the rule as written, one pixel and one prototype at a
// time: the reference that the fast scan must match pixel for pixel.
void DrawVoronoiByRule(const PrototypeLayer& layer, PlotPanel& right);

// Each prototype's position as a pixel offset from the panel centre,
// rounded once per painting so that the scan works on whole numbers only.
struct VoronoiOffsets {
  std::array<std::int32_t, PrototypeLayer::MaxPrototypes> qx{};
  std::array<std::int32_t, PrototypeLayer::MaxPrototypes> qy{};
};
VoronoiOffsets RoundedOffsets(const PrototypeLayer& layer);
