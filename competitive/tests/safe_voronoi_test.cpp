#include "competitive/core/safe_voronoi.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "common/core/number_plate.h"
#include "common/core/testing/colour_vision.h"
#include "common/core/testing/fakes.h"
#include "common/core/testing/raster.h"
#include "common/core/testing/recorded_figures.h"
#include "competitive/core/competitive_demo.h"
#include "competitive/core/competitive_figures.h"
#include "competitive/core/competitive_state.h"
#include "competitive/core/voronoi_map.h"
#include "competitive/tests/competitive_fixture.h"

namespace {

constexpr std::int32_t MapFirst = 10;
constexpr std::int32_t MapLast = 290;

// A seeded session as the program runs it: start-up, the class count typed
// and a reset, `runs` training runs of the default epoch size, then the map
// in the safe look.
struct SafeSession : OwnRandom<ClockRandom>, MurethRig {
  explicit SafeSession(std::int32_t classes, std::uint64_t seed, int runs = 3) : MurethRig(random) {
    random.FixSeed(seed);
    demo.FormCreate();
    classField.SetText(std::to_string(classes));
    demo.InitNet();
    demo.SetSafeColours(true);
    for (int i = 0; i < runs; ++i) demo.Train();
    demo.DrawVoronoi();
  }
};

// Which prototype owns each pixel, by the map's own rule.
PlotPanel Owners(const PrototypeLayer& layer) {
  PrototypeColours indices{};
  for (std::size_t i = 0; i < indices.size(); ++i) indices[i] = static_cast<Colour>(i);
  PlotPanel owners;
  DrawVoronoiIn(layer, indices, owners);
  return owners;
}

bool PlatePixel(Colour c) { return c == colours::White || c == colours::Black; }

// The smallest CIEDE2000, under each dichromacy, between the picture's
// colours on the two sides of every pixel edge where two cells meet
// (number plates left out), and how many such edges there are.
struct NeighbourMeasure {
  std::array<double, 3> worst{1e9, 1e9, 1e9};
  std::int64_t edges = 0;
};

NeighbourMeasure MeasureNeighbours(const PlotPanel& picture, const PlotPanel& owners) {
  NeighbourMeasure measure;
  const auto pair = [&](std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) {
    if (owners.Pixel(x1, y1) == owners.Pixel(x2, y2)) return;
    const Colour a = picture.Pixel(x1, y1);
    const Colour b = picture.Pixel(x2, y2);
    if (PlatePixel(a) || PlatePixel(b)) return;
    ++measure.edges;
    for (std::size_t e = 0; e < vision::Dichromacies.size(); ++e) {
      measure.worst[e] =
          std::min(measure.worst[e], vision::Distance(a, b, vision::Dichromacies[e]));
    }
  };
  for (std::int32_t y = MapFirst; y <= MapLast; ++y) {
    for (std::int32_t x = MapFirst; x <= MapLast; ++x) {
      if (x < MapLast) pair(x, y, x + 1, y);
      if (y < MapLast) pair(x, y, x, y + 1);
    }
  }
  return measure;
}

TEST(SafeVoronoi, NeighbouringCellsStayApartForEveryDichromatAndEveryClassCount) {
  std::array<double, 3> overall{1e9, 1e9, 1e9};
  for (std::int32_t classes = 2; classes <= 32; ++classes) {
    for (const std::uint64_t seed : {1u, 7u, 2024u}) {
      // Right after the reset too: the prototypes then lie anywhere.
      for (const int runs : {0, 3}) {
        const SafeSession session(classes, seed, runs);
        const NeighbourMeasure measure =
            MeasureNeighbours(session.right, Owners(session.demo.Layer()));
        ASSERT_EQ(session.demo.Layer().ClassCount(), classes);
        EXPECT_GT(measure.edges, 0) << classes;
        for (std::size_t e = 0; e < overall.size(); ++e) {
          EXPECT_GE(measure.worst[e], 10.0) << classes << " classes, seed " << seed << ", "
                                            << vision::EyeName(vision::Dichromacies[e]);
          overall[e] = std::min(overall[e], measure.worst[e]);
        }
      }
    }
  }
  std::printf(
      "least CIEDE2000 between neighbouring cells: protanopia %.1f, deuteranopia %.1f, tritanopia "
      "%.1f\n",
      overall[0], overall[1], overall[2]);
}

TEST(SafeVoronoi, EveryPrototypeShowsItsNumberAtItsPlace) {
  for (const std::int32_t classes : {2, 9, 32}) {
    const SafeSession session(classes, 7);
    const PrototypeLayer& layer = session.demo.Layer();
    const VoronoiOffsets offsets = RoundedOffsets(layer);
    const auto box = [&](std::int32_t i) {
      return PlaceNumberPlate(std::clamp(150 + offsets.qx[i], MapFirst, MapLast),
                              std::clamp(150 + offsets.qy[i], MapFirst, MapLast), i + 1,
                              {MapFirst, MapLast});
    };
    int intact = 0;
    for (std::int32_t i = 0; i < classes; ++i) {
      // Two prototypes closer than a plate share the place: the later plate
      // covers the earlier one.
      const NumberPlateBox own = box(i);
      bool covered = false;
      for (std::int32_t j = i + 1; j < classes; ++j) {
        const NumberPlateBox later = box(j);
        covered =
            covered || (later.left < own.left + own.width && own.left < later.left + later.width &&
                        later.top < own.top + own.height && own.top < later.top + later.height);
      }
      if (covered) continue;
      ++intact;
      // Drawing the plate again over the picture changes nothing: it is there.
      PlotPanel again = session.right;
      DrawNumberPlate(again, std::clamp(150 + offsets.qx[i], MapFirst, MapLast),
                      std::clamp(150 + offsets.qy[i], MapFirst, MapLast), i + 1,
                      {MapFirst, MapLast});
      EXPECT_TRUE(SamePixels(again, session.right)) << classes << " classes, prototype " << i + 1;
    }
    // Most stand apart (29 of 32 with this seed): the check is not empty.
    EXPECT_GT(intact, classes / 2) << classes;
  }
}

TEST(SafeVoronoi, CellsOutsideThePlatesTakeTheirPrototypesRecordedColour) {
  const SafeSession session(12, 2024);
  const PrototypeLayer& layer = session.demo.Layer();
  const PlotPanel owners = Owners(layer);
  ASSERT_EQ(layer.SafeColoured(), 12);
  for (std::int32_t y = MapFirst; y <= MapLast; ++y) {
    for (std::int32_t x = MapFirst; x <= MapLast; ++x) {
      const Colour c = session.right.Pixel(x, y);
      if (!PlatePixel(c)) {
        ASSERT_EQ(c, layer.SafeMapColours()[owners.Pixel(x, y)]) << x << "," << y;
      }
    }
  }
}

TEST(SafeVoronoi, SwatchesAndSavedColoursFollowTheMapOnThePanel) {
  SafeSession session(5, 7, 1);
  const SeparatorChar point = '.';
  const CompetitiveFigures figures(session.demo, point);
  const CompetitiveState state(session.demo);
  const auto savedColour = [&](std::int32_t row) {
    // The cell's text lives only as long as its row: "" stands for empty.
    struct Colours final : StateRowSink {
      void Row(std::span<const StateCell> cells) override {
        texts.emplace_back(cells[3].kind == StateCell::Kind::Empty ? ""
                                                                   : std::string(cells[3].text));
      }
      std::vector<std::string> texts;
    } rows;
    state.Rows(rows);
    return rows.texts[static_cast<std::size_t>(row)];
  };

  const RecordedFigures shown(figures);
  ASSERT_EQ(shown.swatches.size(), 5u);
  EXPECT_EQ(shown.swatches[2].first, "Prototyp 3");
  EXPECT_EQ(shown.swatches[2].second, session.demo.Layer().SafeMapColours()[2]);
  const auto hex = HexColour(session.demo.Layer().SafeMapColours()[2]);
  EXPECT_EQ(savedColour(2), std::string(hex.data(), hex.size()));

  // A reset clears the map: no prototype has a safe colour until the next one.
  session.demo.InitNet();
  EXPECT_TRUE(RecordedFigures(figures).swatches.empty());
  EXPECT_EQ(savedColour(2), "");
  // The standard look shows no swatch and saves the palette, as always.
  session.demo.SetSafeColours(false);
  session.demo.DrawVoronoi();
  EXPECT_TRUE(RecordedFigures(figures).swatches.empty());
  const auto palette = HexColour(session.demo.Layer().Palette()[2]);
  EXPECT_EQ(savedColour(2), std::string(palette.data(), palette.size()));
}

}  // namespace
