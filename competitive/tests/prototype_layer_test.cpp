/*
 * Feeds scripted draws to the prototype layer and checks the positions, winners, colours and
 * pixels that come out. Uniform draws become coordinates by (u - 0.5) * 3, and integer draws
 * become colour levels in steps of 25. The source logs its calls as U and I, which pins down both
 * the number and the order of the draws, and with them the results of a seeded run. Drawings are
 * compared with a second panel on which the expected shapes were drawn directly. Winners are
 * numbered from one, while Place and the position arrays count from zero.
 */
#include "competitive/core/prototype_layer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <utility>

#include "common/core/testing/fakes.h"
#include "common/core/testing/raster.h"
#include "competitive/tests/competitive_fixture.h"

namespace {

using PrototypeLayerTest = LayerFixture;

// The checks run over the full arrays, not just the nine prototypes in use.
TEST_F(PrototypeLayerTest, StartsWithTheDefaultsAtTheOrigin) {
  EXPECT_EQ(layer.ClassCount(), 9);
  EXPECT_EQ(layer.EpochSize(), 200);
  EXPECT_EQ(PrototypeLayer::LearningRate, 0.0005);
  EXPECT_TRUE(std::all_of(layer.Wx().begin(), layer.Wx().end(), [](double w) { return w == 0.0; }));
  EXPECT_TRUE(std::all_of(layer.Wy().begin(), layer.Wy().end(), [](double w) { return w == 0.0; }));
}

// The draws are binary fractions, so the expected positions are exact: 0.25 gives (0.25 - 0.5) * 3
// = -0.75. Index 3 lies just past the count of three and must keep its place.
TEST_F(PrototypeLayerTest, InitPrototypesDrawsXThenYAndLeavesTheRestAlone) {
  layer.SetClassCount(3);
  Place(3, 0.7, -0.7);
  for (const double u : {0.0, 0.25, 0.5, 0.75, 0.125, 0.875}) random.uniforms.push_back(u);
  layer.InitPrototypes();
  EXPECT_EQ(random.calls, "UUUUUU");
  EXPECT_EQ(layer.Wx()[0], -1.5);
  EXPECT_EQ(layer.Wy()[0], -0.75);
  EXPECT_EQ(layer.Wx()[1], 0.0);
  EXPECT_EQ(layer.Wy()[1], 0.75);
  EXPECT_EQ(layer.Wx()[2], -1.125);
  EXPECT_EQ(layer.Wy()[2], 1.125);
  EXPECT_EQ(layer.Wx()[3], 0.7);
  EXPECT_EQ(layer.Wy()[3], -0.7);
}

// At (0, 0.25) both squared distances are 0.25 + 0.0625 = 0.3125, so the later prototype wins. At
// x = -0.01 they are 0.3026 and 0.3226, and prototype 1 takes it.
TEST_F(PrototypeLayerTest, FindWinnerTakesTheNearestAndTheLaterOnATie) {
  layer.SetClassCount(3);
  Place(0, -0.5, 0.0);
  Place(1, 0.5, 0.0);
  Place(2, 0.0, 1.4);
  struct Case {
    double x, y;
    std::int32_t winner;
  } const cases[] = {
      {0.0, 0.25, 2},    // equally far from prototypes 1 and 2
      {-0.01, 0.25, 1},  // a little nearer prototype 1
      {0.01, 0.25, 2},  {0.0, 1.0, 3}, {-1.5, -1.5, 1},
  };
  for (const Case& c : cases) {
    ScriptSample(c.x, c.y);
    EXPECT_EQ(layer.FindWinner(), c.winner) << c.x << ", " << c.y;
    EXPECT_NEAR(layer.Px(), c.x, 1e-12);
    EXPECT_NEAR(layer.Py(), c.y, 1e-12);
  }
}

// Both squared distances are 0.25 + 0.5625 = 0.8125. The winner covers 0.0005 of the way to the
// sample, from (0.5, 0) to (0.49975, 0.000375).
TEST_F(PrototypeLayerTest, OnATieTheLaterPrototypeMovesAndTheEarlierStays) {
  layer.SetClassCount(2);
  layer.SetEpochSize(0);  // one sample
  Place(0, -0.5, 0.0);
  Place(1, 0.5, 0.0);
  random.uniforms = {0.5, 0.75};  // the sample (0, 0.75)
  TrainOneEpoch(layer);
  EXPECT_EQ(layer.Wx()[0], -0.5);
  EXPECT_EQ(layer.Wy()[0], 0.0);
  EXPECT_EQ(layer.Wx()[1], (0.0 - 0.5) * 0.0005 + 0.5);
  EXPECT_EQ(layer.Wy()[1], (0.75 - 0.0) * 0.0005 + 0.0);
  EXPECT_EQ(random.calls, "UU");
}

// The two are equally far from every sample, so the tie always goes to the second. The count of
// its wins guards against a run in which prototype 3 took everything and the check proved nothing.
TEST_F(PrototypeLayerTest, OfTwoCoincidingPrototypesTheEarlierNeverWins) {
  layer.SetClassCount(3);
  Place(0, 0.2, 0.3);
  Place(1, 0.2, 0.3);
  Place(2, -0.6, -0.1);
  int secondWins = 0;
  for (int sample = 0; sample < 2000; ++sample) {
    const std::int32_t winner = layer.FindWinner();
    ASSERT_NE(winner, 1);
    secondWins += winner == 2;
  }
  EXPECT_GT(secondWins, 0);
}

// The largest size needs a 64-bit result, since 2147483647 + 1 does not fit in 32 bits. Negative
// sizes give no samples.
TEST_F(PrototypeLayerTest, SamplesPerEpochIsOneMoreThanTheSizeAndNeverOverflows) {
  struct Case {
    std::int32_t epochSize;
    std::int64_t samples;
  } const cases[] = {
      {-2147483647 - 1, 0}, {-1, 0}, {0, 1}, {200, 201}, {2147483647, 2147483648LL},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(PrototypeLayer::SamplesPerEpoch(c.epochSize), c.samples) << c.epochSize;
  }
}

// A run is ten epochs of two uniforms a sample, so size 200 makes 4020 draws. The three integers
// at the end pick a colour, even when nothing was sampled.
TEST_F(PrototypeLayerTest, RunDrawsTenSamplesPerEpochSizeZeroAndNoneBelow) {
  struct Case {
    std::int32_t epochSize;
    std::size_t uniforms;
  } const cases[] = {{200, 10 * 201 * 2}, {0, 10 * 2}, {-1, 0}, {-2147483647 - 1, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.epochSize);
    random.calls.clear();
    layer.SetEpochSize(c.epochSize);
    layer.RunEpochs(panel);
    EXPECT_EQ(random.calls, std::string(c.uniforms, 'U') + "III");
  }
}

// The draws 4, 7, 1 mean blue 100, green 175 and red 25. The expected panel never gets that
// colour, so equal pixels show that the prototypes are drawn before the pen changes.
TEST_F(PrototypeLayerTest, RunWithoutSamplesDrawsTheUnchangedPrototypesAndPicksAColour) {
  layer.SetClassCount(3);
  layer.SetEpochSize(-1);
  Place(0, -0.8, 0.2);
  Place(1, 0.1, 0.1);
  Place(2, 0.15, 0.05);
  const auto wx = layer.Wx();
  const auto wy = layer.Wy();
  panel.SetPenWidth(2);
  PlotPanel expected;
  expected.SetPenWidth(2);
  layer.DrawPrototypes(expected);

  random.integers = {4, 7, 1};
  layer.RunEpochs(panel);

  EXPECT_EQ(layer.Wx(), wx);
  EXPECT_EQ(layer.Wy(), wy);
  EXPECT_TRUE(SamePixels(panel, expected));
  EXPECT_EQ(panel.PenColor(), 25u + 256u * 175u + 65536u * 100u);
}

// The centre is 150 plus the rounded 100 * coordinate on both axes, with y growing downwards. The
// last case puts the circle's box partly outside the panel, from y = -5 to 5.
TEST_F(PrototypeLayerTest, PlotPrototypeRoundsTheCentreToEven) {
  // 12.5 goes to 12 and 37.5 to 38; -12.5 to -12. 100 * 0.005 lies just
  // above 0.5 and goes to 1.
  struct Case {
    double x, y;
    std::int32_t cx, cy;
  } const cases[] = {
      {0.125, 0.375, 162, 188},
      {-0.125, -0.375, 138, 112},
      {0.005, 0.0, 151, 150},
      {1.5, -1.5, 300, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.x) + ", " + std::to_string(c.y));
    PlotPanel actual;
    PlotPanel expected;
    actual.SetPenWidth(2);
    expected.SetPenWidth(2);
    PrototypeLayer::PlotPrototype(actual, c.x, c.y);
    expected.Ellipse(c.cx - 5, c.cy - 5, c.cx + 5, c.cy + 5);
    EXPECT_TRUE(SamePixels(actual, expected));
  }
}

// Prototypes 0 and 1 have centres four pixels apart and boxes ten wide, so drawing them in another
// order would change the pixels.
TEST_F(PrototypeLayerTest, DrawPrototypesDrawsTheCountInUseInOrder) {
  layer.SetClassCount(3);
  Place(0, 0.0, 0.0);
  Place(1, 0.04, 0.0);  // overlaps prototype 0 and covers it
  Place(2, -1.0, 1.0);
  Place(3, 1.0, 1.0);  // not in use
  PlotPanel expected;
  expected.SetPenColor(colours::Red);
  panel.SetPenColor(colours::Red);
  for (const auto& [cx, cy] : {std::pair{150, 150}, std::pair{154, 150}, std::pair{50, 250}}) {
    expected.Ellipse(cx - 5, cy - 5, cx + 5, cy + 5);
  }
  layer.DrawPrototypes(panel);
  EXPECT_TRUE(SamePixels(panel, expected));
  EXPECT_EQ(panel.Pixel(250, 250), colours::White);
}

// Blue is drawn first but sits in the highest byte: 1, 2, 3 become 25, 50, 75, or 0x19, 0x32,
// 0x4B.
TEST_F(PrototypeLayerTest, RandomColourDrawsBlueFirstAndRedLast) {
  struct Case {
    std::int32_t blue, green, red;
    Colour colour;
  } const cases[] = {
      {1, 2, 3, 0x19324B},  // b 25, g 50, r 75
      {0, 0, 0, 0x000000}, {10, 10, 10, 0xFAFAFA}, {10, 0, 0, 0xFA0000}, {0, 0, 10, 0x0000FA},
  };
  for (const Case& c : cases) {
    random.integers = {c.blue, c.green, c.red};
    EXPECT_EQ(layer.RandomColour(), c.colour) << std::hex << c.colour;
  }
  EXPECT_TRUE(std::all_of(random.belowArguments.begin(), random.belowArguments.end(),
                          [](std::int32_t n) { return n == 11; }));
}

// A hundred colours of three draws each. A draw below 11 times 25 gives levels from 0 to 250, and
// the top byte stays empty.
TEST_F(PrototypeLayerTest, PaletteUsesOnlyTheElevenLevels) {
  layer.FillPalette();
  EXPECT_EQ(random.calls, std::string(300, 'I'));
  ASSERT_EQ(random.belowArguments.size(), 300u);
  EXPECT_TRUE(std::all_of(random.belowArguments.begin(), random.belowArguments.end(),
                          [](std::int32_t n) { return n == 11; }));
  for (const Colour c : layer.Palette()) {
    EXPECT_EQ(c >> 24, 0u) << std::hex << c;
    for (const int shift : {0, 8, 16}) {
      const Colour level = (c >> shift) & 0xFF;
      EXPECT_EQ(level % 25, 0u) << std::hex << c;
      EXPECT_LE(level, 250u) << std::hex << c;
    }
  }
}

// A step goes only part of the way to a sample inside the square, so it cannot lead out. Loading a
// session relies on this: it refuses positions beyond 1.5.
TEST_F(PrototypeLayerTest, TrainingNeverLeavesTheSampleSquare) {
  layer.SetClassCount(32);
  layer.InitPrototypes();
  for (int run = 0; run < 5; ++run) layer.RunEpochs(panel);
  for (int i = 0; i < 32; ++i) {
    EXPECT_LE(std::abs(layer.Wx()[i]), 1.5);
    EXPECT_LE(std::abs(layer.Wy()[i]), 1.5);
  }
}

}  // namespace
