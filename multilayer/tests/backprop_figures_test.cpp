// Wendor's figures of learning, on a network of no hidden neurons whose
// output is Sigmoid(V[0]) wherever the point lies, so every number can be
// worked out by hand.

#include "multilayer/core/backprop_figures.h"

#include <gtest/gtest.h>

#include "common/core/testing/fakes.h"
#include "common/core/testing/recorded_figures.h"

namespace {

using Figures = BackpropFigures;

class BackpropFiguresTest : public ::testing::Test {
 protected:
  void SetUp() override {
    run.Attach({&edtN, &edtEpoch, &edtIterCount, &imgL, &imgR, &notices});
    run.InitNet();
  }

  // No hidden neuron, and the output's bias weight set to `bias` with no
  // momentum behind it.
  void TrainTwoSteps(double bias) {
    TwoLayerNetwork::State values = run.Network().Values();
    values.V[0] = bias;
    values.Vprev[0] = 0.0;
    values.Vprev2[0] = 0.0;
    run.SetNetwork(TwoLayerNetwork(values));
    edtN.SetText("0");
    edtEpoch.SetText("0");  // two steps: B, then A
    run.Train();
  }
  std::string Figure(const char* label) const { return RecordedFigures(figures)[label]; }

  ScriptedRandom random;
  FakeField edtN, edtEpoch, edtIterCount;
  PlotPanel imgL, imgR;
  RecordingNotices notices;
  BackpropRun run{random};
  SeparatorChar comma = ',';
  BackpropFigures figures{run, comma};
};

TEST_F(BackpropFiguresTest, NothingToShowRightAfterAReset) {
  EXPECT_EQ(Figure(Figures::StepsLabel), "0");
  EXPECT_EQ(Figure(Figures::ErrorLabel), "—");
  EXPECT_EQ(Figure(Figures::MapLabel), "—");
}

// Step 1 (B, target 0): output 0.5, error 0.25; the step makes V[0] =
// 0.3 * (0.5 * 0.5 * -0.5) = -0.0375, and the map painted after it shows
// every cell B (output Sigmoid(-0.0375) < 0.5). Step 2 (A, target 1):
// output 1 / (e^0.0375 + 1) = 0.49063, error 0.25946. Mean 0.25473.
// Of the 361 grid points, 69 lie strictly inside the circle (a^2 + b^2 <
// 25; (3, 4) on it is B), so an all-B map agrees at 292.
TEST_F(BackpropFiguresTest, ErrorIsTheMeanOverTheRunsStepsOfTheOutputBeforeEachStep) {
  TrainTwoSteps(0.0);
  EXPECT_EQ(Figure(Figures::StepsLabel), "2");
  EXPECT_EQ(Figure(Figures::ErrorLabel), "0,2547 (2 kroki)");
  EXPECT_EQ(Figure(Figures::MapLabel), "80,9 % (292 z 361)");

  // From V[0] = 2: output 0.88080 for B (error 0.77580), then V[0] =
  // 1.7 * 2 + 0.3 * (0.1192 * 0.8808 * -0.8808) = 3.37226 and output
  // 0.96683 for A (error 0.00110): this run's mean alone is 0.38845.
  TrainTwoSteps(2.0);
  EXPECT_EQ(Figure(Figures::StepsLabel), "4");
  EXPECT_EQ(Figure(Figures::ErrorLabel), "0,3885 (2 kroki)");

  run.InitNet();
  EXPECT_EQ(Figure(Figures::StepsLabel), "0");
  EXPECT_EQ(Figure(Figures::ErrorLabel), "—");
  EXPECT_EQ(Figure(Figures::MapLabel), "—");
}

TEST_F(BackpropFiguresTest, AnAllAMapAgreesOnlyInsideTheCircle) {
  TrainTwoSteps(10.0);
  EXPECT_EQ(Figure(Figures::MapLabel), "19,1 % (69 z 361)");
}

TEST_F(BackpropFiguresTest, StepsCountWhatTheRunsDidNotTheIterationTotal) {
  edtN.SetText("6");
  edtEpoch.SetText("99");
  run.Train();  // 101 steps, the total grows by 99
  edtEpoch.SetText("-5");
  run.Train();  // one step, the total falls by 5
  EXPECT_EQ(run.IterTotal(), 94);
  EXPECT_EQ(Figure(Figures::StepsLabel), "102");
  EXPECT_TRUE(Figure(Figures::ErrorLabel).ends_with(" (1 krok)")) << Figure(Figures::ErrorLabel);
}

// What a screen reader gets: the plots in words and the run's iteration
// total (not its step count) with the map's agreement, from the figures above.
TEST_F(BackpropFiguresTest, WordsSayTheIterationTotalAndTheMapAgreement) {
  EXPECT_EQ(figures.Result(), "Inicjalizacja: nowe wagi, licznik iteracji 0, wykresy puste.");
  EXPECT_EQ(figures.PlotDescription(0), "Wykres pusty: po inicjalizacji nie ma jeszcze próbek.");
  EXPECT_EQ(figures.PlotDescription(1), "Mapa decyzyjna jeszcze nie narysowana.");

  TrainTwoSteps(0.0);
  EXPECT_EQ(figures.Result(),
            "Trening: licznik iteracji 0, średni błąd kwadratowy 0,2547, "
            "mapa: 292 z 361 pól zgodnych z kołem.");
  EXPECT_EQ(figures.PlotDescription(0), "Próbki uczące od inicjalizacji: 2 kroki nauki.");
  EXPECT_EQ(figures.PlotDescription(1),
            "Mapa decyzyjna sieci, mapa: 292 z 361 pól zgodnych z kołem o promieniu 2.");

  edtN.SetText("6");
  edtEpoch.SetText("99");
  run.Train();  // 101 steps, the total grows by 99
  EXPECT_TRUE(figures.Result().starts_with("Trening: licznik iteracji 99, ")) << figures.Result();
  EXPECT_EQ(figures.PlotDescription(0), "Próbki uczące od inicjalizacji: 103 kroki nauki.");

  run.InitNet();
  EXPECT_EQ(figures.Result(), "Inicjalizacja: nowe wagi, licznik iteracji 0, wykresy puste.");
  EXPECT_EQ(figures.PlotDescription(1), "Mapa decyzyjna jeszcze nie narysowana.");
}

}  // namespace
