#include "competitive/core/voronoi_fast_scan.h"

#include <array>
#include <cstdint>

// The map is 78961 pixels times up to 32 distances. Within one row of the
// scanned square the pixels are independent, so the prototypes form the outer
// loop and the pixels of the row the inner one, which the compiler turns into
// plain SSE2 vectors.
//
// Each squared distance d and prototype index i are packed into one key,
// d * 64 + (63 - i): the smallest key has the smallest d and, among equal d,
// the highest i, which is exactly "d <= min takes the pixel" scanned from the
// first prototype to the last. So one minimum per distance decides the
// winner, with no branch and no separate winner array. The keys are whole
// numbers below 2^24 held in floats, where every sum and comparison is exact
// and SSE2 has a one-instruction minimum (its 32-bit integers have none).
// That holds for up to 64 prototypes within 222 pixels of the centre; other
// layers, which training never produces, go through the rule as written.
// BM_Voronoi against BM_VoronoiByRule shows what this scan saves.

namespace {

using voronoi::Centre;
using voronoi::ScanFirst;
using voronoi::ScanLast;
constexpr std::int32_t ScanLength = ScanLast - ScanFirst + 1;
// Whole vectors; the columns past 290 are computed and dropped.
constexpr std::int32_t PaddedLength = 284;

constexpr int IndexBits = 6;
constexpr std::int32_t IndexMask = (1 << IndexBits) - 1;
constexpr int FastMaxPrototypes = IndexMask + 1;

// The largest pixel offset for which every key of a scanned pixel stays
// exact; the layer's sample square gives at most 150.
constexpr std::int32_t OffsetLimit = 222;
constexpr std::int32_t FarthestScanned = Centre - ScanFirst + OffsetLimit;
static_assert(((2 * FarthestScanned * FarthestScanned) << IndexBits) + IndexMask < (1 << 24));
static_assert(((2 * (FarthestScanned + 1) * (FarthestScanned + 1)) << IndexBits) >= (1 << 24));

// Every difference (pixel - 150 - offset) the fast path meets, padding
// columns included.
constexpr std::int32_t TableFirst = ScanFirst - Centre - OffsetLimit;
constexpr std::int32_t TableLast = ScanFirst + PaddedLength - 1 - Centre + OffsetLimit;
constexpr std::int32_t TableSize = TableLast - TableFirst + 1;

// ShiftedSquares[t - TableFirst] = t * t * 64.
constexpr std::array<float, TableSize> ShiftedSquares = [] {
  std::array<float, TableSize> table{};
  for (std::int32_t i = 0; i < TableSize; ++i) {
    const std::int32_t t = TableFirst + i;
    table[i] = static_cast<float>((t * t) << IndexBits);
  }
  return table;
}();

constexpr float Min(float a, float b) { return b < a ? b : a; }

using Line = std::array<float, PaddedLength>;

// best[c] := the least of best[c] and the keys of four prototypes at the
// c-th scanned pixel of the row.
// Kept out of line: inlined, the compiler fuses two groups into one loop of
// eight streams, which it then no longer vectorises.
[[gnu::noinline]] void FoldFour(Line& best, const float* rowKey, const std::int32_t* columnStart) {
  const float k0 = rowKey[0], k1 = rowKey[1], k2 = rowKey[2], k3 = rowKey[3];
  const float* s0 = ShiftedSquares.data() + columnStart[0];
  const float* s1 = ShiftedSquares.data() + columnStart[1];
  const float* s2 = ShiftedSquares.data() + columnStart[2];
  const float* s3 = ShiftedSquares.data() + columnStart[3];
  for (std::int32_t c = 0; c < PaddedLength; ++c) {
    const float a = Min(k0 + s0[c], k1 + s1[c]);
    const float b = Min(k2 + s2[c], k3 + s3[c]);
    best[c] = Min(best[c], Min(a, b));
  }
}

// Room for the last group of four to be filled up.
constexpr int Slots = FastMaxPrototypes + 3;

}  // namespace

bool FastScanTakes(const PrototypeLayer& layer, const VoronoiOffsets& offsets) {
  if (layer.ClassCount() > FastMaxPrototypes) return false;
  for (int i = 0; i < layer.ClassCount(); ++i) {
    if (offsets.qx[i] < -OffsetLimit || offsets.qx[i] > OffsetLimit ||
        offsets.qy[i] < -OffsetLimit || offsets.qy[i] > OffsetLimit) {
      return false;
    }
  }
  return true;
}

void FastScan(const PrototypeLayer& layer, const VoronoiOffsets& offsets,
              const PrototypeColours& colours, PlotPanel& right) {
  const auto& qx = offsets.qx;
  const auto& qy = offsets.qy;
  const int count = layer.ClassCount();
  const int slots = (count + 3) / 4 * 4;
  // The last group is filled up with copies of prototype 0: equal keys leave
  // every minimum as it is.
  std::array<std::int32_t, Slots> rowStart{};     // table index of row 0
  std::array<std::int32_t, Slots> columnStart{};  // table index of column 10
  std::array<float, Slots> tag{};
  for (int j = 0; j < slots; ++j) {
    const int i = j < count ? j : 0;
    rowStart[j] = -Centre - qy[i] - TableFirst;
    columnStart[j] = ScanFirst - Centre - qx[i] - TableFirst;
    tag[j] = static_cast<float>(IndexMask - i);
  }

  // Row by row, so that the pixels of a line go to the raster one after the
  // other; the picture does not depend on the order.
  std::array<float, Slots> rowKey{};
  alignas(16) Line best;
  alignas(16) std::array<std::int32_t, PaddedLength> winner;
  for (std::int32_t y = ScanFirst; y <= ScanLast; ++y) {
    for (int j = 0; j < slots; ++j) rowKey[j] = ShiftedSquares[y + rowStart[j]] + tag[j];
    best.fill(static_cast<float>(1 << 24));
    for (int j = 0; j < slots; j += 4) FoldFour(best, &rowKey[j], &columnStart[j]);
    for (std::int32_t c = 0; c < PaddedLength; ++c) {
      winner[c] = IndexMask - (static_cast<std::int32_t>(best[c]) & IndexMask);
    }
    for (std::int32_t c = 0; c < ScanLength; ++c) {
      right.SetPixel(ScanFirst + c, y, colours[winner[c]]);
    }
  }
}
