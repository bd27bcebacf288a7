// The perceptron rule, the zero guard and the decision line.

#include <array>
#include <cstdlib>

#include "perceptron/tests/trainer_fixture.h"

namespace {

using Weights = std::array<double, 3>;

struct LearningCase {
  const char* name;
  std::int32_t counter;  // odd: class A, even: class B
  Weights w;
  Offset o1;
  Offset o2;
  const char* rate;
  const char* firstLine;
  Weights expected;
};

// Class A samples here lie at (-0.05, -0.35), class B ones at (0.35, 0.2)
// (x[2] 7e-12 off, hence the tolerance).
TEST_F(TrainerTest, PerceptronRuleChangesTheWeightsOnlyOnAMistake) {
  const LearningCase cases[] = {
      {"A right",
       1,
       {0.1, 0.25, -0.125},
       Offset::Plus,
       Offset::Minus,
       "0.1",
       "Wejście: A,  Wyjście: A",
       {0.1, 0.25, -0.125}},
      {"A wrong",
       1,
       {-0.1, 0.25, -0.125},
       Offset::Plus,
       Offset::Minus,
       "0.1",
       "Wejście: A,  Wyjście: B",
       {0.1, 0.24, -0.195}},
      {"A wrong, rate 0.5",
       1,
       {-0.1, 0.25, -0.125},
       Offset::Plus,
       Offset::Minus,
       "0.5",
       "Wejście: A,  Wyjście: B",
       {0.9, 0.2, -0.475}},
      {"net input 0 is B",
       1,
       {0.0, 0.0, 0.0},
       Offset::Plus,
       Offset::Minus,
       "0.1",
       "Wejście: A,  Wyjście: B",
       {0.2, -0.01, -0.07}},
      {"B wrong",
       2,
       {0.1, 0.25, -0.125},
       Offset::Plus,
       Offset::None,
       "0.1",
       "Wejście: B,  Wyjście: A",
       {-0.1, 0.18, -0.165}},
      {"B right",
       2,
       {-0.1, 0.25, -0.125},
       Offset::Plus,
       Offset::None,
       "0.1",
       "Wejście: B,  Wyjście: B",
       {-0.1, 0.25, -0.125}},
      // Nothing learned; the zero guard then takes w[2].
      {"net input 0 for B",
       2,
       {0.0, 0.0, 0.0},
       Offset::Plus,
       Offset::None,
       "0.1",
       "Wejście: B,  Wyjście: B",
       {0.0, 0.0, 1e-8}},
  };
  for (const LearningCase& c : cases) {
    SCOPED_TRACE(c.name);
    Reset();
    epochField.SetText("1");
    rateField.SetText(c.rate);
    trainer.SetSampleCounter(c.counter);
    trainer.SetWeights(c.w);
    ScriptSample(c.o1, c.o2);

    trainer.Train();

    ASSERT_FALSE(report.lines.empty());
    EXPECT_EQ(report.lines[0], c.firstLine);
    for (std::size_t i = 0; i < 3; ++i) EXPECT_NEAR(trainer.w()[i], c.expected[i], 1e-11) << i;
    if (c.w == c.expected) {
      EXPECT_EQ(trainer.w(), c.w);  // exactly unchanged
    }
  }
}

TEST_F(TrainerTest, WeightsCarryOverFromRunToRun) {
  Reset();
  epochField.SetText("1");
  trainer.SetWeights({-0.1, 0.25, -0.125});
  ScriptSample(Offset::Plus, Offset::Minus);
  trainer.Train();  // A wrong: (0.1, 0.24, -0.195)
  ScriptSample(Offset::Plus, Offset::None);
  trainer.Train();  // B at (0.35, 0.2): s = 0.1 + 0.084 - 0.039 > 0, wrong
  EXPECT_EQ(report.lines.at(0), "Wejście: B,  Wyjście: A");
  EXPECT_NEAR(trainer.w()[0], -0.1, 1e-11);
  EXPECT_NEAR(trainer.w()[1], 0.24 - 0.07, 1e-11);
  EXPECT_NEAR(trainer.w()[2], -0.195 - 0.04, 1e-11);
}

TEST_F(TrainerTest, ZeroGuardReplacesAZeroWeightForGood) {
  Reset();
  epochField.SetText("-3");
  trainer.SetWeights({0.05, 0.2, 0.0});
  trainer.Train();
  EXPECT_EQ(report.lines.at(3), "x[2]= 0.000,  w[2]= 0.000");
  EXPECT_EQ(trainer.w()[2], 1e-8);

  trainer.SetWeights({0.05, 0.2, -0.0});
  trainer.Train();
  EXPECT_EQ(trainer.w()[2], 1e-8);

  trainer.Train();  // the stand-in is a weight like any other now
  EXPECT_EQ(trainer.w()[2], 1e-8);
}

// w = (0.03, 0.1, 0.2): v = -0.5 h - 0.15, so the ends are rows 180 and 30.
TEST_F(TrainerTest, DecisionLineCrossesThePlotInTheDrawnColour) {
  Reset();
  epochField.SetText("-3");
  trainer.SetWeights({0.03, 0.1, 0.2});
  random.integers = {0x31FFF3};
  trainer.Train();

  EXPECT_EQ(random.belowArguments, std::vector<std::int32_t>{3276788});
  EXPECT_EQ(plot.PenColor(), 0x31FFF3u);
  EXPECT_EQ(plot.PenWidth(), 2);
  EXPECT_EQ(plot.Position(), (PanelPoint{300, 30}));
  EXPECT_EQ(plot.Pixel(0, 180), 0x31FFF3u);
  EXPECT_EQ(plot.Pixel(100, 130), 0x31FFF3u);
  EXPECT_EQ(plot.Pixel(200, 80), 0x31FFF3u);
  for (std::int32_t column = 0; column < PlotPanel::Size; ++column) {
    const std::int32_t row = 180 - column / 2;
    int hits = 0;
    for (std::int32_t y = row - 2; y <= row + 2; ++y) hits += plot.Pixel(column, y) == 0x31FFF3u;
    EXPECT_GT(hits, 0) << "column " << column;
  }
  EXPECT_NE(plot.Pixel(150, 150), 0x31FFF3u);
}

struct FarLineCase {
  const char* name;
  Weights w;
  std::int32_t row;     // a row where the line shows
  std::int32_t column;  // its column there; -1: the line misses the plot
};

// Nearly vertical lines: the boundary meets v = 0 at h = -w[0] / w[1], and
// their ends lie far beyond the plot or beyond any 32-bit pixel.
TEST_F(TrainerTest, FarDecisionLinesShowWhereTheyCrossThePlot) {
  const FarLineCase cases[] = {
      {"zero-weight stand-in", {0.05, 0.2, 0.0}, 150, 75},
      {"steep, ends fit 32 bits", {0.05, 0.2, 1e-6}, 150, 75},
      {"stand-in, crossing right", {-0.1, 0.4, 0.0}, 150, 225},
      {"one end far", {-0.1, -0.2, 1e-7}, 220, 0},
      {"beside the plot", {0.3, 0.2, 1e-300}, -1, -1},
  };
  constexpr Colour kLine = 0x0A0B0C;
  for (const FarLineCase& c : cases) {
    SCOPED_TRACE(c.name);
    Reset();
    epochField.SetText("-3");
    trainer.SetWeights(c.w);
    random.integers = {static_cast<std::int32_t>(kLine)};
    ASSERT_NO_THROW(trainer.Train());

    if (c.column < 0) {
      EXPECT_EQ(CountAround(150, 150, 150, kLine), 0);
      continue;
    }
    int near = 0;
    int elsewhere = 0;
    for (std::int32_t x = 0; x < PlotPanel::Size; ++x) {
      if (plot.Pixel(x, c.row) != kLine) continue;
      (std::abs(x - c.column) <= 1 ? near : elsewhere) += 1;
    }
    EXPECT_GT(near, 0);
    EXPECT_EQ(elsewhere, 0);
  }
}

}  // namespace
