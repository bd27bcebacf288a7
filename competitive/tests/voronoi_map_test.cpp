#include "competitive/core/voronoi_map.h"

#include "competitive/core/voronoi_fast_scan.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "common/core/testing/fakes.h"
#include "common/core/to_pixel.h"

namespace {

testing::AssertionResult SameRaster(const PlotPanel& actual, const PlotPanel& expected) {
  for (std::int32_t y = 0; y < PlotPanel::Size; ++y) {
    for (std::int32_t x = 0; x < PlotPanel::Size; ++x) {
      if (actual.Pixel(x, y) != expected.Pixel(x, y)) {
        return testing::AssertionFailure()
               << "first difference at (" << x << ", " << y << "): " << std::hex
               << actual.Pixel(x, y) << " instead of " << expected.Pixel(x, y);
      }
    }
  }
  return testing::AssertionSuccess();
}

class VoronoiMap : public testing::Test {
 protected:
  VoronoiMap() {
    // Distinct, non-white colours, so that every pixel tells its winner.
    PrototypeLayer::State values = layer.Values();
    for (int i = 0; i < PrototypeLayer::MaxPrototypes; ++i) {
      values.Palette[i] = 0x102030 + 0x010101 * static_cast<Colour>(i);
    }
    layer = PrototypeLayer(random, values);
  }

  void Place(const std::vector<std::pair<double, double>>& points) {
    PrototypeLayer::State values = layer.Values();
    values.ClassCount = static_cast<std::int32_t>(points.size());
    for (std::size_t i = 0; i < points.size(); ++i) {
      values.Wx[i] = points[i].first;
      values.Wy[i] = points[i].second;
    }
    layer = PrototypeLayer(random, values);
  }
  // Places the one prototype `index` at (x, y).
  void PlaceAt(std::size_t index, double x, double y) {
    PrototypeLayer::State values = layer.Values();
    values.Wx[index] = x;
    values.Wy[index] = y;
    layer = PrototypeLayer(random, values);
  }

  ScriptedRandom random;
  PrototypeLayer layer{random};
  PlotPanel panel;
};

// The cases worked out by hand hold for the demo's map and for the rule
// that the fast scan is compared with.
using Painter = void (*)(const PrototypeLayer&, PlotPanel&);
class VoronoiPainting : public VoronoiMap, public testing::WithParamInterface<Painter> {
 protected:
  void Paint() { GetParam()(layer, panel); }
};
INSTANTIATE_TEST_SUITE_P(DemoAndRule, VoronoiPainting,
                         testing::Values(&DrawVoronoi, &DrawVoronoiByRule),
                         [](const testing::TestParamInfo<Painter>& info) {
                           return info.param == &DrawVoronoi ? "DrawVoronoi" : "ByRule";
                         });

TEST_P(VoronoiPainting, EqualDistanceGoesToTheLaterPrototype) {
  // qx = -10 and +10 with equal qy: column 150 is the tie, whichever side
  // the later prototype stands on.
  for (const double first : {-0.1, 0.1}) {
    SCOPED_TRACE(first);
    Place({{first, 0.2}, {-first, 0.2}});
    Paint();
    const std::int32_t firstSide = first < 0 ? 149 : 151;
    const std::int32_t secondSide = first < 0 ? 151 : 149;
    for (std::int32_t y = 10; y <= 290; ++y) {
      ASSERT_EQ(panel.Pixel(150, y), layer.Palette()[1]) << "row " << y;
      ASSERT_EQ(panel.Pixel(firstSide, y), layer.Palette()[0]) << "row " << y;
      ASSERT_EQ(panel.Pixel(secondSide, y), layer.Palette()[1]) << "row " << y;
    }
  }
}

TEST_P(VoronoiPainting, OfTwoCoincidingPrototypesOnlyTheLaterShows) {
  Place({{0.3, -0.2}, {0.3, -0.2}, {-0.5, 0.4}});
  Paint();
  int second = 0;
  for (std::int32_t y = 10; y <= 290; ++y) {
    for (std::int32_t x = 10; x <= 290; ++x) {
      ASSERT_NE(panel.Pixel(x, y), layer.Palette()[0]) << x << ", " << y;
      second += panel.Pixel(x, y) == layer.Palette()[1];
    }
  }
  EXPECT_GT(second, 0);
  EXPECT_EQ(panel.Pixel(180, 130), layer.Palette()[1]);  // the shared centre
}

TEST_P(VoronoiPainting, OutsideTheScanThePanelKeepsItsClearedLook) {
  PlotPanel cleared;
  cleared.ClearPanel();
  for (std::int32_t y = 0; y < PlotPanel::Size; ++y) {
    for (std::int32_t x = 0; x < PlotPanel::Size; ++x) panel.SetPixel(x, y, colours::Red);
  }
  Place({{-1.2, 0.7}, {0.4, 0.4}, {1.45, -1.5}});
  Paint();
  for (std::int32_t y = 0; y < PlotPanel::Size; ++y) {
    for (std::int32_t x = 0; x < PlotPanel::Size; ++x) {
      const bool scanned = x >= 10 && x <= 290 && y >= 10 && y <= 290;
      if (scanned) {
        const Colour c = panel.Pixel(x, y);
        ASSERT_TRUE(c == layer.Palette()[0] || c == layer.Palette()[1] || c == layer.Palette()[2])
            << x << ", " << y;
      } else {
        ASSERT_EQ(panel.Pixel(x, y), cleared.Pixel(x, y)) << x << ", " << y;
      }
    }
  }
}

TEST_P(VoronoiPainting, PrototypeBeyondTheScanOwnsTheNearestPixels) {
  // Column 295 lies outside the scan; the cell border to the prototype at
  // column 100 is at 197.5.
  Place({{1.45, 0.0}, {-0.5, 0.0}});
  Paint();
  EXPECT_EQ(panel.Pixel(290, 150), layer.Palette()[0]);
  EXPECT_EQ(panel.Pixel(198, 150), layer.Palette()[0]);
  EXPECT_EQ(panel.Pixel(197, 150), layer.Palette()[1]);
}

// Random prototype sets of several kinds against the rule, pixel for pixel.
enum class Spread {
  Anywhere,    // the whole sample square
  CoarseGrid,  // multiples of 0.1: many equal distances and shared positions
  HalfPixel,   // 100 * w ends in .5, so the rounding to even decides
  Edges,       // near and on the borders of the square, outside the scan
  Wide,        // up to 2.22, beyond the square that training keeps to
  Wider,       // 2 to 2.6 either way
  FarAway,     // far beyond it
};

double RandomCoordinate(Spread spread, std::mt19937& engine) {
  auto integer = [&](int low, int high) {
    return std::uniform_int_distribution<int>(low, high)(engine);
  };
  switch (spread) {
    case Spread::Anywhere: return std::uniform_real_distribution<double>(-1.5, 1.5)(engine);
    case Spread::CoarseGrid: return integer(-15, 15) / 10.0;
    case Spread::HalfPixel: return (integer(-150, 149) + 0.5) / 100.0;
    case Spread::Edges: {
      const int magnitude = integer(0, 1) == 0 ? integer(140, 150) : integer(0, 3);
      return (integer(0, 1) == 0 ? -magnitude : magnitude) / 100.0;
    }
    case Spread::Wide: return integer(-222, 222) / 100.0;
    case Spread::Wider: return (integer(0, 1) == 0 ? -1 : 1) * integer(200, 260) / 100.0;
    case Spread::FarAway: return std::uniform_real_distribution<double>(-25.0, 25.0)(engine);
  }
  return 0.0;
}

TEST_F(VoronoiMap, MatchesTheRuleForRandomPrototypeSets) {
  std::mt19937 engine(20240607);
  const Spread spreads[] = {Spread::Anywhere, Spread::CoarseGrid, Spread::HalfPixel, Spread::Edges,
                            Spread::Wide,     Spread::Wider,      Spread::FarAway};
  // Every spread with every fixed count, then random counts.
  const std::int32_t fixedCounts[] = {1, 2, 9, 32, 64, 65, 100};
  PlotPanel expected;
  for (int trial = 0; trial < 84; ++trial) {
    const Spread spread = spreads[trial % 7];
    const std::int32_t count = trial < 49
                                   ? fixedCounts[trial / 7]
                                   : std::uniform_int_distribution<std::int32_t>(1, 64)(engine);
    PrototypeLayer::State values = layer.Values();
    values.ClassCount = count;
    for (int i = 0; i < count; ++i) {
      values.Wx[i] = RandomCoordinate(spread, engine);
      values.Wy[i] = RandomCoordinate(spread, engine);
    }
    layer = PrototypeLayer(random, values);
    SCOPED_TRACE("trial " + std::to_string(trial) + ", " + std::to_string(count) + " prototypes");
    // The spreads within 2.22 of the centre, up to 64 prototypes, take the
    // fast scan; the test would pass unseen if none did.
    const bool nearEnough = spread != Spread::Wider && spread != Spread::FarAway;
    EXPECT_EQ(FastScanTakes(layer, RoundedOffsets(layer)), nearEnough && count <= 64);
    DrawVoronoi(layer, panel);
    DrawVoronoiByRule(layer, expected);
    ASSERT_TRUE(SameRaster(panel, expected));
  }
}

TEST_F(VoronoiMap, ClustersFarOutMatchTheRule) {
  // Three prototypes a pixel apart: the far side of the scan sees nearly
  // equal, very large distances. From 2.22 outwards, on one axis or both.
  // The first two lie just within the fast scan's range.
  const std::pair<double, double> clusters[] = {
      {-2.22, -2.22}, {2.22, 2.22}, {-2.23, 2.23}, {2.5, 0.0},
      {0.0, -2.5},    {-3.0, 1.0},  {20.0, 20.0},
  };
  for (const auto& [x, y] : clusters) {
    SCOPED_TRACE(std::to_string(x) + ", " + std::to_string(y));
    const double dx = x < 0 ? 0.01 : -0.01;
    const double dy = y < 0 ? 0.01 : -0.01;
    Place({{x, y}, {x + dx, y}, {x, y + dy}});
    EXPECT_EQ(FastScanTakes(layer, RoundedOffsets(layer)), x == y && (x == 2.22 || x == -2.22));
    DrawVoronoi(layer, panel);
    PlotPanel expected;
    DrawVoronoiByRule(layer, expected);
    ASSERT_TRUE(SameRaster(panel, expected));
  }
}

TEST_F(VoronoiMap, EntriesAboveTheClassCountTakeNoPart) {
  Place({{-0.5, -0.5}, {0.5, 0.5}});
  PlaceAt(2, 0.0, 0.0);  // would own the centre if it took part
  PlaceAt(3, 0.5, 0.5);
  DrawVoronoi(layer, panel);
  PlotPanel expected;
  DrawVoronoiByRule(layer, expected);
  EXPECT_TRUE(SameRaster(panel, expected));
  EXPECT_EQ(panel.Pixel(150, 150), layer.Palette()[1]);  // a tie between 0 and 1
}

}  // namespace
