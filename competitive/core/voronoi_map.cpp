#include "competitive/core/voronoi_map.h"

#include <cstdint>
#include <limits>

#include "common/core/to_pixel.h"
#include "competitive/core/voronoi_fast_scan.h"

namespace {

using voronoi::Centre;
using voronoi::ScanFirst;
using voronoi::ScanLast;

std::uint64_t Magnitude(std::int64_t v) {
  return v < 0 ? static_cast<std::uint64_t>(-v) : static_cast<std::uint64_t>(v);
}

// Column by column, each pixel against every prototype from the first to the
// last, d <= min taking the pixel. The distances are unsigned 64-bit: for
// the offsets that training gives they equal the 32-bit ones, and no offset
// a layer can hold makes them overflow.
void ScanByRule(const PrototypeLayer& layer, const VoronoiOffsets& offsets,
                const PrototypeColours& colours, PlotPanel& right) {
  for (std::int32_t x = ScanFirst; x <= ScanLast; ++x) {
    for (std::int32_t y = ScanFirst; y <= ScanLast; ++y) {
      std::uint64_t min = std::numeric_limits<std::uint64_t>::max();
      int winner = 0;
      for (int i = 0; i < layer.ClassCount(); ++i) {
        const std::uint64_t dx = Magnitude(std::int64_t{x} - Centre - offsets.qx[i]);
        const std::uint64_t dy = Magnitude(std::int64_t{y} - Centre - offsets.qy[i]);
        const std::uint64_t d = dx * dx + dy * dy;
        if (d <= min) {
          min = d;
          winner = i;
        }
      }
      right.SetPixel(x, y, colours[winner]);
    }
  }
}

}  // namespace

VoronoiOffsets RoundedOffsets(const PrototypeLayer& layer) {
  // The left panel's scale, so that a cell's centre is where its prototype is drawn.
  const Extended Scale = PrototypeLayer::PixelsPerUnit;
  VoronoiOffsets offsets;
  for (int i = 0; i < layer.ClassCount(); ++i) {
    offsets.qx[i] = RoundToEven(Scale * static_cast<Extended>(layer.Wx()[i]));
    offsets.qy[i] = RoundToEven(Scale * static_cast<Extended>(layer.Wy()[i]));
  }
  return offsets;
}

void DrawVoronoiByRule(const PrototypeLayer& layer, PlotPanel& right) {
  right.ClearPanel();
  ScanByRule(layer, RoundedOffsets(layer), layer.Palette(), right);
}

void DrawVoronoi(const PrototypeLayer& layer, PlotPanel& right) {
  DrawVoronoiIn(layer, layer.Palette(), right);
}

void DrawVoronoiIn(const PrototypeLayer& layer, const PrototypeColours& colours, PlotPanel& right) {
  right.ClearPanel();
  const VoronoiOffsets offsets = RoundedOffsets(layer);
  if (FastScanTakes(layer, offsets)) {
    FastScan(layer, offsets, colours, right);
  } else {
    ScanByRule(layer, offsets, colours, right);
  }
}
