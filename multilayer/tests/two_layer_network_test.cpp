#include "multilayer/core/two_layer_network.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "common/core/testing/fakes.h"

namespace {

using Net = TwoLayerNetwork;

// The whole state, so a test can tell "nothing changed" from "something did".
bool SameState(const Net& a, const Net& b) {
  return a.N() == b.N() && a.x() == b.x() && a.h() == b.h() && a.W() == b.W() && a.V() == b.V() &&
         a.Wprev() == b.Wprev() && a.Wprev2() == b.Wprev2() && a.Vprev() == b.Vprev() &&
         a.Vprev2() == b.Vprev2() && a.deltaHidden() == b.deltaHidden();
}

void FillAll(Net::State& net, double value) {
  for (auto* rows : {&net.W, &net.Wprev, &net.Wprev2}) {
    for (auto& row : *rows) row.fill(value);
  }
  for (auto* row : {&net.V, &net.Vprev, &net.Vprev2, &net.h, &net.deltaHidden}) row->fill(value);
}

TEST(Sigmoid, IsTheLogisticFunction) {
  EXPECT_EQ(Net::Sigmoid(0.0), 0.5);
  EXPECT_NEAR(Net::Sigmoid(1.0), 1.0 / (1.0 + std::exp(-1.0)), 1e-16);
  EXPECT_NEAR(Net::Sigmoid(-2.0) + Net::Sigmoid(2.0), 1.0, 1e-15);
  // Far out it saturates without failing: exp(1000) is infinite, 1/inf is 0.
  EXPECT_EQ(Net::Sigmoid(1000.0), 1.0);
  EXPECT_EQ(Net::Sigmoid(-1000.0), 0.0);
}

TEST(Forward, AllZeroWeightsGiveOneHalfEverywhere) {
  for (const std::int32_t n : {0, 1, 6, 256}) {
    Net net;
    net.SetNeuronCount(n);
    for (const double x1 : {-4.0, -0.3, 0.0, 2.0, 3.99}) {
      for (const double x2 : {-3.6, 0.0, 1.7}) {
        net.SetInputs(x1, x2);
        EXPECT_EQ(net.Forward(), 0.5) << "N=" << n << " at " << x1 << "," << x2;
        for (std::int32_t j = 1; j <= n; ++j) ASSERT_EQ(net.h()[j], 0.5);
      }
    }
  }
}

TEST(InitWeights, DrawsFourUniformsPerNeuronFromTheBiasUnitOn) {
  struct Case {
    std::int32_t n;
    std::size_t draws;
  };
  // Neurons 0..N, four weights each; a count above the capacity draws the
  // whole capacity and no more.
  for (const Case c :
       {Case{6, 28}, Case{0, 4}, Case{-1, 0}, Case{-50, 0}, Case{256, 1028}, Case{100000, 1028}}) {
    ScriptedRandom random;
    Net net;
    net.SetNeuronCount(c.n);
    net.InitWeights(random);
    EXPECT_EQ(random.calls, std::string(c.draws, 'U')) << "N=" << c.n;
  }
}

TEST(InitWeights, AssignsDrawsInputByInputThenOutputWeight) {
  ScriptedRandom random;
  for (int k = 0; k < 28; ++k) random.uniforms.push_back(k / 32.0);
  Net net;
  net.InitWeights(random);
  for (std::int32_t j = 0; j <= 6; ++j) {
    EXPECT_EQ(net.W()[0][j], (4 * j + 0) / 32.0 - 0.5) << j;
    EXPECT_EQ(net.W()[1][j], (4 * j + 1) / 32.0 - 0.5) << j;
    EXPECT_EQ(net.W()[2][j], (4 * j + 2) / 32.0 - 0.5) << j;
    EXPECT_EQ(net.V()[j], (4 * j + 3) / 32.0 - 0.5) << j;
  }
}

TEST(InitWeights, ZeroesEveryPreviousWeightButKeepsTheOlderCopies) {
  for (const std::int32_t n : {6, -1}) {
    ScriptedRandom random;
    Net::State values;
    FillAll(values, 7.0);
    values.x.fill(7.0);
    values.N = n;
    Net net(values);
    net.InitWeights(random);

    for (std::int32_t j = 0; j < Net::Width; ++j) {
      for (int i = 0; i < 3; ++i) {
        ASSERT_EQ(net.Wprev()[i][j], 0.0) << "N=" << n << " i=" << i << " j=" << j;
        ASSERT_EQ(net.Wprev2()[i][j], 7.0);
      }
      ASSERT_EQ(net.Vprev()[j], 0.0) << "N=" << n << " j=" << j;
      ASSERT_EQ(net.Vprev2()[j], 7.0);
    }
    EXPECT_EQ(net.x()[0], 1.0);
    EXPECT_EQ(net.h()[0], 1.0);
    // Weights above N keep what they held.
    for (std::int32_t j = n + 1; j < Net::Width; ++j) {
      ASSERT_EQ(net.W()[1][j], 7.0) << j;
      ASSERT_EQ(net.V()[j], 7.0) << j;
    }
  }
}

// A fresh network of six neurons with clock-free weights.
Net FreshNetwork() {
  ScriptedRandom random;
  Net net;
  net.InitWeights(random);
  net.SetInputs(0.8, -1.3);
  return net;
}

TEST(Backward, WithoutGradientTheFirstStepAfterAResetScalesEveryWeightBy17) {
  Net net = FreshNetwork();
  const Net start = net;
  // d = y: the output error is zero, so only momentum moves the weights, and
  // right after a reset the weights themselves are the "last change".
  double expected[] = {1.0, 1.7, 2.19, 2.533};
  for (int step = 1; step <= 3; ++step) {
    const double y = net.Forward();
    net.Backward(y, y);
    for (std::int32_t j = 0; j <= 6; ++j) {
      for (int i = 0; i < 3; ++i) {
        const double w = start.W()[i][j];
        if (step == 1) {
          ASSERT_EQ(net.W()[i][j], 1.7 * w) << i << "," << j;
        } else {
          ASSERT_NEAR(net.W()[i][j], expected[step] * w, 1e-15)
              << "step " << step << " " << i << "," << j;
        }
      }
      ASSERT_NEAR(net.V()[j], expected[step] * start.V()[j], 1e-15) << "step " << step << " " << j;
    }
  }
}

TEST(Backward, BiasUnitWeightsNeverGetAGradient) {
  Net net = FreshNetwork();
  const Net start = net;
  const double targets[] = {1.0, 0.0, 1.0};
  const double expected[] = {1.7, 2.19, 2.533};
  for (int step = 0; step < 3; ++step) {
    net.SetInputs(0.5 * step - 1.0, 2.0 - step);
    const double y = net.Forward();
    net.Backward(y, targets[step]);
    for (int i = 0; i < 3; ++i) {
      EXPECT_NEAR(net.W()[i][0], expected[step] * start.W()[i][0], 1e-15)
          << "step " << step << " i=" << i;
    }
    EXPECT_EQ(net.deltaHidden()[0], 0.0);
  }
  // The neurons in use did learn, so the series above is not trivially met.
  EXPECT_GT(std::fabs(net.V()[0] - 2.533 * start.V()[0]), 1e-6);
  EXPECT_GT(std::fabs(net.W()[1][3] - 2.533 * start.W()[1][3]), 1e-9);
}

TEST(Backward, ShiftsTheHistoryBeforeUpdating) {
  Net net = FreshNetwork();
  const Net before = net;
  const double y = net.Forward();
  net.Backward(y, 1.0);
  for (std::int32_t j = 0; j <= 6; ++j) {
    for (int i = 0; i < 3; ++i) {
      ASSERT_EQ(net.Wprev()[i][j], before.W()[i][j]);
      ASSERT_EQ(net.Wprev2()[i][j], 0.0);  // the reset's zeros
    }
    ASSERT_EQ(net.Vprev()[j], before.V()[j]);
    ASSERT_EQ(net.Vprev2()[j], 0.0);
  }
}

// One neuron, weights chosen by hand; every value below was worked out
// separately from the formulas, not with this code.
//   net   = (0.2 * 1.5 + 0.1) + (-0.3) * (-2) = 1
//   h1    = 1 / (1 + e^-1)                  = 0.7310585786300049
//   y     = sigmoid(-0.5 * h1 + 0.4)        = 0.5086168244574444
//   dOut  = (1 - y) y (1 - y)               = 0.12280930885009209
//   dHid1 = (1 - h1) h1 dOut (-0.5)         = -0.012072887816533416
TEST(Backward, OneNeuronStepMatchesValuesWorkedOutByHand) {
  Net::State values;
  values.N = 1;
  values.x = {1.0, 1.5, -2.0};
  values.h[0] = 1.0;
  values.W[0][1] = 0.1;
  values.W[1][1] = 0.2;
  values.W[2][1] = -0.3;
  values.V[0] = 0.4;
  values.V[1] = -0.5;
  values.Wprev[0][1] = 0.05;
  values.Wprev[1][1] = 0.25;
  values.Wprev[2][1] = -0.3;
  values.Vprev[0] = 0.5;
  values.Vprev[1] = -0.45;
  Net net(values);

  const double y = net.Forward();
  EXPECT_NEAR(net.h()[1], 0.7310585786300049, 1e-16);
  EXPECT_NEAR(y, 0.5086168244574444, 1e-16);

  net.Backward(y, 1.0);
  EXPECT_NEAR(net.deltaHidden()[1], -0.012072887816533416, 1e-17);
  // 0.3 dHid1 x_i + 1.7 w - 0.7 w_prev
  EXPECT_NEAR(net.W()[0][1], 0.13137813365503997, 1e-15);
  EXPECT_NEAR(net.W()[1][1], 0.15956720048256, 1e-15);
  EXPECT_NEAR(net.W()[2][1], -0.29275626731008, 1e-15);
  // 0.3 dOut h_j + 1.7 v - 0.7 v_prev
  EXPECT_NEAR(net.V()[0], 0.3668427926550277, 1e-15);
  EXPECT_NEAR(net.V()[1], -0.5080657603688554, 1e-15);
}

TEST(Backward, HiddenErrorUsesTheOutputWeightFromBeforeTheStep) {
  // V[1] is 0 before the step and not after it. With the old value the
  // hidden neuron gets no error and its weights move by momentum alone;
  // using the new V[1] would give them a gradient.
  Net::State values;
  values.N = 1;
  values.x = {1.0, 1.2, -0.9};
  values.h[0] = 1.0;
  values.W[0][1] = 0.3;
  values.W[1][1] = -0.4;
  values.W[2][1] = 0.25;
  values.Wprev[0][1] = 0.2;
  values.Wprev[1][1] = -0.1;
  values.Wprev[2][1] = 0.35;
  values.V[0] = 0.1;
  values.V[1] = 0.0;
  values.Vprev[1] = -0.2;
  Net net(values);
  const Net before = net;

  const double y = net.Forward();
  net.Backward(y, 1.0);

  EXPECT_NE(net.V()[1], 0.0);
  EXPECT_EQ(net.deltaHidden()[1], 0.0);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(net.W()[i][1], 1.7 * before.W()[i][1] - 0.7 * before.Wprev()[i][1]) << i;
  }
}

TEST(Backward, WithoutMomentumHistoryTheStepIsTheScaledErrorGradient) {
  // With the last change zero (Wprev = W) the update is 0.3 times minus the
  // gradient of the squared error E = (d - y)^2 / 2; compare it with central
  // differences of Forward.
  Net::State values = FreshNetwork().Values();
  values.Wprev = values.W;
  values.Vprev = values.V;
  const Net net(values);
  const double d = 1.0;
  auto error = [&](const Net& at) {
    Net probe = at;
    const double out = probe.Forward();
    return 0.5 * (d - out) * (d - out);
  };
  const double epsilon = 1e-6;
  Net stepped = net;
  const double y = stepped.Forward();
  stepped.Backward(y, d);
  for (std::int32_t j = 1; j <= 6; ++j) {
    for (int i = 0; i < 3; ++i) {
      Net::State up = values, down = values;
      up.W[i][j] += epsilon;
      down.W[i][j] -= epsilon;
      const double gradient = (error(Net(up)) - error(Net(down))) / (2 * epsilon);
      EXPECT_NEAR(stepped.W()[i][j] - net.W()[i][j], -0.3 * gradient, 1e-9) << i << "," << j;
    }
    Net::State up = values, down = values;
    up.V[j] += epsilon;
    down.V[j] -= epsilon;
    const double gradient = (error(Net(up)) - error(Net(down))) / (2 * epsilon);
    EXPECT_NEAR(stepped.V()[j] - net.V()[j], -0.3 * gradient, 1e-9) << j;
  }
}

TEST(NeuronCount, ZeroLeavesOnlyTheOutputBias) {
  Net net = FreshNetwork();
  net.SetNeuronCount(0);
  for (const double x1 : {-3.0, 0.0, 2.5}) {
    net.SetInputs(x1, -x1);
    EXPECT_EQ(net.Forward(), Net::Sigmoid(net.V()[0]));
  }
  const Net before = net;
  const double y = net.Forward();
  net.Backward(y, 1.0);

  const double deltaOut = (1.0 - y) * y * (1.0 - y);
  EXPECT_EQ(net.V()[0], 0.3 * deltaOut * 1.0 + 1.7 * before.V()[0]);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(net.W()[i][0], 1.7 * before.W()[i][0]) << i;
  for (std::int32_t j = 1; j < Net::Width; ++j) {
    for (int i = 0; i < 3; ++i) ASSERT_EQ(net.W()[i][j], before.W()[i][j]);
    ASSERT_EQ(net.V()[j], before.V()[j]);
    ASSERT_EQ(net.Vprev()[j], before.Vprev()[j]);
  }
}

TEST(NeuronCount, NegativeChangesNothingButGivesTheBiasOutput) {
  Net net = FreshNetwork();
  net.SetNeuronCount(-3);
  net.SetInputs(1.0, net.x()[2]);
  EXPECT_EQ(net.Forward(), Net::Sigmoid(net.V()[0]));
  const Net before = net;
  net.Backward(0.3, 1.0);
  EXPECT_TRUE(SameState(net, before));
}

TEST(NeuronCount, EntriesAboveTheCountAreNeitherReadNorWritten) {
  Net net = FreshNetwork();
  // Neurons 3..6 would change the output and would learn if they were used.
  net.SetNeuronCount(2);
  Net::State cut = net.Values();
  for (std::int32_t j = 3; j < Net::Width; ++j) {
    for (int i = 0; i < 3; ++i) cut.W[i][j] = cut.Wprev[i][j] = 0.0;
    cut.V[j] = cut.Vprev[j] = cut.h[j] = 0.0;
  }
  Net reference(cut);
  const double y = net.Forward();
  EXPECT_EQ(y, reference.Forward());
  net.Backward(y, 0.0);
  reference.Backward(y, 0.0);
  const Net fresh = FreshNetwork();
  for (std::int32_t j = 3; j <= 6; ++j) {
    for (int i = 0; i < 3; ++i) ASSERT_EQ(net.W()[i][j], fresh.W()[i][j]);
    ASSERT_EQ(net.V()[j], fresh.V()[j]);
    ASSERT_EQ(net.Vprev()[j], 0.0);
    ASSERT_EQ(net.h()[j], 0.0);
  }
  for (std::int32_t j = 0; j <= 2; ++j) ASSERT_EQ(net.V()[j], reference.V()[j]);
}

TEST(NeuronCount, AboveCapacityWorksAsTheFullCapacity) {
  ScriptedRandom random;
  Net full;
  full.SetNeuronCount(Net::MaxHidden);
  full.InitWeights(random);
  full.SetInputs(0.7, 1.1);
  Net over = full;
  over.SetNeuronCount(5000);

  const double y = full.Forward();
  EXPECT_EQ(over.Forward(), y);
  full.Backward(y, 1.0);
  over.Backward(y, 1.0);
  over.SetNeuronCount(full.N());
  EXPECT_TRUE(SameState(over, full));
}

}  // namespace
