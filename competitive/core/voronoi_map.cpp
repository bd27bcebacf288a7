#include "competitive/core/voronoi_map.h"

#include <array>
#include <cstdint>
#include <limits>

#include "common/core/to_pixel.h"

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

namespace {

constexpr std::int32_t Centre = 150;
constexpr std::int32_t ScanFirst = 10;
constexpr std::int32_t ScanLast = 290;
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

using Offsets = std::array<std::int32_t, PrototypeLayer::MaxPrototypes>;

void PaintFast(const PrototypeLayer& layer, const Offsets& qx, const Offsets& qy,
               PlotPanel& right) {
  const int count = layer.ClassCount;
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
      right.SetPixel(ScanFirst + c, y, layer.Palette[winner[c]]);
    }
  }
}

std::uint64_t Magnitude(std::int64_t v) {
  return v < 0 ? static_cast<std::uint64_t>(-v) : static_cast<std::uint64_t>(v);
}

// More prototypes or larger offsets than the demo ever has: the rule
// itself, with unsigned 64-bit distances so that nothing overflows.
void PaintPlain(const PrototypeLayer& layer, const Offsets& qx, const Offsets& qy,
                PlotPanel& right) {
  for (std::int32_t x = ScanFirst; x <= ScanLast; ++x) {
    for (std::int32_t y = ScanFirst; y <= ScanLast; ++y) {
      std::uint64_t min = std::numeric_limits<std::uint64_t>::max();
      int winner = 0;
      for (int i = 0; i < layer.ClassCount; ++i) {
        const std::uint64_t dx = Magnitude(std::int64_t{x} - Centre - qx[i]);
        const std::uint64_t dy = Magnitude(std::int64_t{y} - Centre - qy[i]);
        const std::uint64_t d = dx * dx + dy * dy;
        if (d <= min) {
          min = d;
          winner = i;
        }
      }
      right.SetPixel(x, y, layer.Palette[winner]);
    }
  }
}

}  // namespace

void DrawVoronoi(const PrototypeLayer& layer, PlotPanel& right) {
  right.ClearPanel();
  // Rounded once per painting, so that the scan works on whole numbers only.
  Offsets qx{};
  Offsets qy{};
  bool withinFastRange = true;
  for (int i = 0; i < layer.ClassCount; ++i) {
    qx[i] = RoundToEven(100.0L * static_cast<long double>(layer.Wx[i]));
    qy[i] = RoundToEven(100.0L * static_cast<long double>(layer.Wy[i]));
    if (qx[i] < -OffsetLimit || qx[i] > OffsetLimit || qy[i] < -OffsetLimit ||
        qy[i] > OffsetLimit) {
      withinFastRange = false;
    }
  }
  if (withinFastRange && layer.ClassCount <= FastMaxPrototypes) {
    PaintFast(layer, qx, qy, right);
  } else {
    PaintPlain(layer, qx, qy, right);
  }
}
