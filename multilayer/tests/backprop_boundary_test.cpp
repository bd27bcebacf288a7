// Neuron counts and epoch sizes at the ends of the 32-bit range, hexadecimal
// texts, and neuron counts that change between runs without a reset.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <memory>
#include <random>
#include <stdexcept>
#include <string>

#include "common/core/colour.h"
#include "common/core/number_text.h"
#include "common/core/testing/fakes.h"
#include "multilayer/core/backprop_run.h"
#include "multilayer/tests/backprop_run_fixture.h"

namespace {

constexpr std::int32_t Int32Min = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t Int32Max = std::numeric_limits<std::int32_t>::max();

// Pixels of `colour` on the map panel.
int CountColour(const PlotPanel& panel, Colour colour) {
  return static_cast<int>(
      std::count(panel.Pixels(), panel.Pixels() + PlotPanel::Size * PlotPanel::Size, colour));
}

using BackpropBoundaryTest = BackpropRunFixture;

struct NeuronCase {
  const char* text;
  std::int32_t inForce;
  const char* shown;
  std::size_t resetDraws;  // uniforms of the next reset: four per neuron 0..N
};

// Every count is taken; only one above the capacity is held at 256. A run
// and the reset after it stay inside the arrays for all of them.
TEST_F(BackpropBoundaryTest, NeuronCountsAtTheEndsOfTheRange) {
  const NeuronCase cases[] = {
      {"-2147483648", Int32Min, "-2147483648", 0},
      {"$80000000", Int32Min, "$80000000", 0},
      {"-2147483647", Int32Min + 1, "-2147483647", 0},
      {"-1", -1, "-1", 0},
      {"0xFFFFFFFF", -1, "0xFFFFFFFF", 0},
      {"0", 0, "0", 4},
      {"1", 1, "1", 8},
      {"256", 256, "256", 4 * 257},
      {"257", 256, "256", 4 * 257},
      {"0x101", 256, "256", 4 * 257},
      {"2147483647", 256, "256", 4 * 257},
  };
  for (const NeuronCase& c : cases) {
    SCOPED_TRACE(c.text);
    run.InitNet();
    TrainWith(c.text, "0");
    EXPECT_TRUE(notices.messages.empty());
    EXPECT_EQ(run.Network().N(), c.inForce);
    EXPECT_EQ(edtN.Text(), c.shown);
    EXPECT_EQ(run.Counts().runSteps, 2);
    EXPECT_EQ(run.Counts().runMaps, 1);
    // The map was painted: 361 circles, each in one of the class colours.
    EXPECT_GT(CountColour(imgR, colours::Green) + CountColour(imgR, colours::Red), 361 * 20);

    run.InitNet();
    EXPECT_EQ(edtN.Text(), FormatInteger(c.inForce));
    EXPECT_EQ(CallsSinceSeed(), std::string(c.resetDraws, 'U'));
  }
}

struct EpochCase {
  const char* text;
  std::int32_t epochSize;
  std::int64_t steps;
  std::int32_t maps;
};

TEST_F(BackpropBoundaryTest, HexadecimalAndExtremeEpochSizesReachTheRun) {
  const EpochCase cases[] = {
      {"$80000000", Int32Min, 1, 1},
      {"-2147483647", Int32Min + 1, 1, 1},
      {"0xFFFFFFFF", -1, 1, 1},
      {"$FFFFFFFE", -2, 1, 1},
      {"x0", 0, 2, 1},
      {"$1", 1, 3, 1},
      {"0x63", 99, 101, 2},
  };
  for (const EpochCase& c : cases) {
    SCOPED_TRACE(c.text);
    run.InitNet();
    TrainWith("6", c.text);
    EXPECT_TRUE(notices.messages.empty());
    EXPECT_EQ(edtEpoch.Text(), c.text);
    EXPECT_EQ(run.EpochSize(), c.epochSize);
    EXPECT_EQ(run.Counts().runSteps, c.steps);
    EXPECT_EQ(run.Counts().runMaps, c.maps);
    EXPECT_EQ(run.IterTotal(), c.epochSize);
    EXPECT_EQ(edtIterCount.Text(), FormatInteger(c.epochSize));
  }
}

TEST_F(BackpropBoundaryTest, EpochTextsJustOutsideTheRangeFallBack) {
  for (const char* text : {"2147483648", "-2147483649", "$100000000", "-$1"}) {
    SCOPED_TRACE(text);
    run.InitNet();
    notices.messages.clear();
    TrainWith("6", text);
    EXPECT_EQ(notices.messages, std::vector<std::string>{std::string(MsgNotInteger)});
    EXPECT_EQ(edtEpoch.Text(), "100");
    EXPECT_EQ(run.Counts().runSteps, 102);
    EXPECT_EQ(run.IterTotal(), 100);
  }
}

// The total is held at the bottom of the range and climbs back from there.
TEST_F(BackpropBoundaryTest, TotalHeldAtTheBottomClimbsBackWithHexEpochs) {
  TrainWith("6", "$80000000");
  TrainWith("6", "-1");
  EXPECT_EQ(run.IterTotal(), Int32Min);
  EXPECT_EQ(edtIterCount.Text(), "-2147483648");
  TrainWith("6", "1");
  EXPECT_EQ(run.IterTotal(), Int32Min + 1);
  EXPECT_EQ(edtIterCount.Text(), "-2147483647");
  run.InitNet();
  EXPECT_EQ(edtIterCount.Text(), "0");
}

// EpochSize 2147483647 asks for 2^31 + 1 steps. The run must start them (an
// index or a limit formed in 32 bits would wrap and stop it at once) and
// keep the epoch size; it is cut short here after 20000 draws, about 3000
// steps ('A' points, inside the circle, take some ten draws each).
TEST(BackpropLargestEpoch, RunStartsAndKeepsGoingAtTheTopOfTheRange) {
  struct Case {
    const char* text;
    std::int32_t epochSize;
  } const cases[] = {
      {"2147483647", Int32Max}, {"$7FFFFFFF", Int32Max}, {"2147483646", Int32Max - 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    WendorRigWith<BudgetRandom> rig(BudgetRandom{7});
    BackpropRun& run = rig.run;
    run.InitNet();
    rig.edtEpoch.SetText(c.text);
    rig.random.budget = 20000;

    EXPECT_THROW(run.Train(), DrawBudgetExhausted);

    EXPECT_EQ(run.EpochSize(), c.epochSize);
    EXPECT_GT(run.Counts().runSteps, 2000);
    EXPECT_GT(run.Counts().runMaps, 20);
    EXPECT_EQ(run.IterTotal(), 0);  // the run did not get to its end
    EXPECT_EQ(rig.edtIterCount.Text(), "0");
    EXPECT_TRUE(rig.notices.messages.empty());
  }
}

// Weights, histories and hidden outputs of neurons j..256.
struct NeuronsAbove {
  explicit NeuronsAbove(const TwoLayerNetwork& net, std::int32_t first) : from(first) {
    for (std::int32_t j = first; j < TwoLayerNetwork::Width; ++j) {
      for (int i = 0; i < 3; ++i) {
        values.push_back(net.W()[i][j]);
        values.push_back(net.Wprev()[i][j]);
        values.push_back(net.Wprev2()[i][j]);
      }
      values.push_back(net.V()[j]);
      values.push_back(net.Vprev()[j]);
      values.push_back(net.Vprev2()[j]);
      values.push_back(net.h()[j]);
    }
  }
  std::int32_t from;
  std::vector<double> values;
};

// N moves between runs across 0, negative values and the capacity without a
// reset: neurons above the count in force keep everything they hold, and
// the map is painted every run.
TEST_F(BackpropBoundaryTest, NeuronCountChangesBetweenRunsWithoutAReset) {
  TrainWith("256", "0");  // all 256 neurons learn
  const TwoLayerNetwork& net = run.Network();
  EXPECT_NE(net.V()[256], 0.0);
  const double lastNeuronWeight = net.W()[1][256];
  const NeuronsAbove afterFull(net, 1);

  struct Step {
    const char* n;
    std::int32_t keptFrom;  // neurons from here on must not change
    bool constantMap;       // the output does not depend on the point
  } const steps[] = {
      {"0", 1, true},
      {"-2147483648", 0, true},
      {"-1", 0, true},
      {"$80000000", 0, true},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.n);
    const NeuronsAbove before(net, s.keptFrom);
    const double biasBefore = net.V()[0];
    TrainWith(s.n, "0");
    EXPECT_EQ(NeuronsAbove(net, s.keptFrom).values, before.values);
    EXPECT_EQ(net.V()[0] != biasBefore, s.keptFrom == 1);  // N = 0 still learns V[0]
    EXPECT_EQ(run.Counts().runMaps, 1);
    // A constant output paints all 361 circles in one colour.
    const int green = CountColour(imgR, colours::Green);
    const int red = CountColour(imgR, colours::Red);
    EXPECT_GT(green + red, 361 * 20);
    EXPECT_TRUE(green == 0 || red == 0) << green << " green, " << red << " red";
  }
  // Neurons 1..256 are as the full run left them, including their history.
  EXPECT_EQ(NeuronsAbove(net, 1).values, afterFull.values);

  // Back up to the capacity (typed beyond it): they learn on from there.
  TrainWith("300", "0");
  EXPECT_EQ(edtN.Text(), "256");
  EXPECT_EQ(net.N(), 256);
  EXPECT_NE(NeuronsAbove(net, 1).values, afterFull.values);
  // Two steps later the older history copy holds the weight of back then.
  EXPECT_EQ(net.Wprev2()[1][256], lastNeuronWeight);
}

}  // namespace
