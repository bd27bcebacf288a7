#include "competitive/core/safe_voronoi.h"

#include <algorithm>
#include <bitset>
#include <cstddef>

#include "common/core/number_plate.h"
#include "common/core/safe_colours.h"
#include "competitive/core/voronoi_map.h"

namespace {

using voronoi::Centre;
using voronoi::ScanFirst;
using voronoi::ScanLast;
constexpr std::size_t MaxCells = PrototypeLayer::MaxPrototypes;
constexpr std::size_t ColourCount = safe_colours::MapColours.size();

using Neighbours = std::array<std::bitset<MaxCells>, MaxCells>;

// Which cells share a pixel edge, read from a map painted in the cells'
// own indices.
Neighbours NeighboursIn(const PlotPanel& map) {
  Neighbours neighbours{};
  const auto meet = [&](Colour a, Colour b) {
    if (a == b) return;
    neighbours[a].set(b);
    neighbours[b].set(a);
  };
  for (std::int32_t y = ScanFirst; y <= ScanLast; ++y) {
    for (std::int32_t x = ScanFirst; x <= ScanLast; ++x) {
      const Colour here = map.Pixel(x, y);
      if (x < ScanLast) meet(here, map.Pixel(x + 1, y));
      if (y < ScanLast) meet(here, map.Pixel(x, y + 1));
    }
  }
  return neighbours;
}

// Colours the cells so that neighbours differ: cells are taken smallest
// last (each time the one with the fewest neighbours still uncoloured goes
// to the end), then coloured from the other end with the first colour no
// coloured neighbour has. A map of the plane has a cell with at most five
// neighbours, so seven colours do not run out; if they ever did, the cell
// takes the colour its neighbours use least and its number tells it apart.
void ColourCells(const Neighbours& neighbours, std::int32_t count, PrototypeColours& out) {
  std::array<std::int32_t, MaxCells> order{};
  std::array<std::int32_t, MaxCells> degree{};
  std::bitset<MaxCells> placed;
  for (std::int32_t i = 0; i < count; ++i)
    degree[i] = static_cast<std::int32_t>(neighbours[i].count());
  for (std::int32_t slot = count - 1; slot >= 0; --slot) {
    std::int32_t pick = -1;
    for (std::int32_t i = 0; i < count; ++i) {
      if (!placed[i] && (pick < 0 || degree[i] < degree[pick])) pick = i;
    }
    placed.set(pick);
    order[slot] = pick;
    for (std::int32_t i = 0; i < count; ++i) {
      if (neighbours[pick][i] && !placed[i]) --degree[i];
    }
  }

  std::array<std::int32_t, MaxCells> colourOf{};
  std::bitset<MaxCells> coloured;
  for (std::int32_t slot = 0; slot < count; ++slot) {
    const std::int32_t cell = order[slot];
    std::array<std::int32_t, ColourCount> uses{};
    for (std::int32_t i = 0; i < count; ++i) {
      if (coloured[i] && neighbours[cell][i]) ++uses[colourOf[i]];
    }
    std::size_t best = 0;
    for (std::size_t c = 1; c < ColourCount; ++c) {
      if (uses[c] < uses[best]) best = c;
    }
    colourOf[cell] = static_cast<std::int32_t>(best);
    coloured.set(cell);
    out[cell] = safe_colours::MapColours[best];
  }
}

}  // namespace

void DrawSafeVoronoi(PrototypeLayer& layer, PlotPanel& right) {
  PrototypeColours indices{};
  for (std::size_t i = 0; i < indices.size(); ++i) indices[i] = static_cast<Colour>(i);
  DrawVoronoiIn(layer, indices, right);

  const std::int32_t count = layer.ClassCount();
  PrototypeColours colours = layer.SafeMapColours();
  ColourCells(NeighboursIn(right), count, colours);
  layer.RecordSafeMap(colours, count);
  for (std::int32_t y = ScanFirst; y <= ScanLast; ++y) {
    for (std::int32_t x = ScanFirst; x <= ScanLast; ++x) {
      right.SetPixel(x, y, layer.SafeMapColours()[right.Pixel(x, y)]);
    }
  }

  // Where the map placed the prototypes: their pixels, as the scan measured them.
  const VoronoiOffsets offsets = RoundedOffsets(layer);
  const auto place = [](std::int32_t offset) {
    return static_cast<std::int32_t>(
        std::clamp<std::int64_t>(std::int64_t{Centre} + offset, ScanFirst, ScanLast));
  };
  for (std::int32_t i = 0; i < count; ++i) {
    DrawNumberPlate(right, place(offsets.qx[i]), place(offsets.qy[i]), i + 1,
                    {ScanFirst, ScanLast});
  }
}
