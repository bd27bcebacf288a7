#include "common/core/testing/colour_vision.h"

#include <gtest/gtest.h>

#include "common/core/safe_colours.h"

namespace {

using vision::Eye;

// Rows of Sharma, Wu and Dalal's published CIEDE2000 test data, chosen for
// the formula's traps: the hue mean and difference across 0/360 degrees,
// a neutral colour (no hue), large and small differences.
struct SharmaRow {
  vision::Lab p;
  vision::Lab q;
  double expected;
};
const SharmaRow kSharma[] = {
    {{50.0, 2.6772, -79.7751}, {50.0, 0.0, -82.7485}, 2.0425},
    {{50.0, -1.3802, -84.2814}, {50.0, 0.0, -82.7485}, 1.0000},
    {{50.0, 0.0, 0.0}, {50.0, -1.0, 2.0}, 2.3669},
    {{50.0, 2.49, -0.001}, {50.0, -2.49, 0.0009}, 7.1792},
    {{50.0, 2.49, -0.001}, {50.0, -2.49, 0.0011}, 7.2195},
    {{50.0, -0.001, 2.49}, {50.0, 0.0011, -2.49}, 4.7461},
    {{50.0, 2.5, 0.0}, {73.0, 25.0, -18.0}, 27.1492},
    {{50.0, 2.5, 0.0}, {56.0, -27.0, -3.0}, 31.9030},
    {{60.2574, -34.0099, 36.2677}, {60.4626, -34.1751, 39.4387}, 1.2644},
    {{22.7233, 20.0904, -46.6940}, {23.0331, 14.9730, -42.5619}, 2.0373},
    {{90.9257, -0.5406, -0.9208}, {88.6381, -0.8985, -0.7239}, 1.5381},
    {{2.0776, 0.0795, -1.1350}, {0.9033, -0.0636, -0.5514}, 0.9082},
};

TEST(Ciede2000, MatchesSharmasTestData) {
  for (const SharmaRow& row : kSharma) {
    EXPECT_NEAR(vision::Ciede2000(row.p, row.q), row.expected, 5e-5) << row.p.L << " " << row.p.a;
    EXPECT_NEAR(vision::Ciede2000(row.q, row.p), row.expected, 5e-5) << "swapped";
  }
}

TEST(ColourVision, WhiteIsTheReferenceWhiteAndGreysStayGrey) {
  for (const Eye eye : {Eye::Normal, Eye::Protanopia, Eye::Deuteranopia, Eye::Tritanopia}) {
    const vision::Lab white = vision::Seen(colours::White, eye);
    EXPECT_NEAR(white.L, 100.0, 0.01) << vision::EyeName(eye);
    EXPECT_NEAR(white.a, 0.0, 0.05) << vision::EyeName(eye);
    EXPECT_NEAR(white.b, 0.0, 0.05) << vision::EyeName(eye);
    // Each matrix row sums to 1: a grey is seen as the same grey.
    const vision::Lab grey = vision::Seen(0x808080, eye);
    EXPECT_NEAR(vision::Ciede2000(grey, vision::Seen(0x808080)), 0.0, 0.05) << vision::EyeName(eye);
  }
}

TEST(ColourVision, RedAndGreenCollapseForRedGreenDichromatsOnly) {
  // The standard look's class colours, measured as the tests measure the
  // safe look's: far apart to a normal eye and for a tritanope, close for
  // the other two.
  EXPECT_GT(vision::Distance(colours::Red, colours::Green, Eye::Normal), 60.0);
  EXPECT_GT(vision::Distance(colours::Red, colours::Green, Eye::Tritanopia), 50.0);
  EXPECT_NEAR(vision::Distance(colours::Red, colours::Green, Eye::Protanopia), 7.7, 0.1);
  EXPECT_NEAR(vision::Distance(colours::Red, colours::Green, Eye::Deuteranopia), 15.7, 0.1);
}

TEST(SafeColours, MapColoursStayApartForEveryDichromat) {
  const auto& map = safe_colours::MapColours;
  for (std::size_t i = 0; i < map.size(); ++i) {
    for (std::size_t j = i + 1; j < map.size(); ++j) {
      EXPECT_GE(vision::WorstDichromatDistance(map[i], map[j]), 10.0) << i << " " << j;
    }
    EXPECT_NE(map[i], colours::White);
    EXPECT_NE(map[i], colours::Black);
  }
  EXPECT_GE(vision::WorstDichromatDistance(safe_colours::ClassA, safe_colours::ClassB), 20.0);
}

}  // namespace
