// Mureth's figures of learning: each prototype's position and wins in the
// last run, and the mean squared distance of the run's samples to their
// winners.

#include "competitive/core/competitive_figures.h"

#include <gtest/gtest.h>

#include "common/core/testing/fakes.h"
#include "common/core/testing/recorded_figures.h"
#include "competitive/core/competitive_demo.h"
#include "competitive/tests/competitive_fixture.h"

namespace {

using Figures = CompetitiveFigures;

// Two prototypes at (-1, 0) and (1, 0), ten epochs of one sample. The first
// sample, (0, 0), is 1 from both: the tie goes to prototype 2. Then three
// at (-0.75, 0) go to prototype 1 and six at (0.75, 0) to prototype 2, each
// at a squared distance of 0.0625 less what the winner has moved towards
// it (0.0005 of the way per sample): the sum is 1.5598818, the mean 0.15599.
TEST(CompetitiveFiguresTest, WinsAndDistancesOfAHandCheckedRun) {
  ScriptedRandom random;
  PrototypeLayer::State values;
  values.Wx[0] = -1.0;
  values.Wx[1] = 1.0;
  MurethRig rig(random, values);
  rig.classField.SetText("2");
  rig.epochField.SetText("0");
  const auto sample = [&random](double x, double y) {
    random.uniforms.push_back(UniformFor(x));
    random.uniforms.push_back(UniformFor(y));
  };
  sample(0.0, 0.0);
  for (int i = 0; i < 3; ++i) sample(-0.75, 0.0);
  for (int i = 0; i < 6; ++i) sample(0.75, 0.0);
  SeparatorChar comma = ',';
  const CompetitiveFigures figures(rig.demo, comma);

  rig.demo.Train();
  const PrototypeLayer& layer = rig.demo.Layer();

  EXPECT_EQ(layer.Counts().wins[0], 3);
  EXPECT_EQ(layer.Counts().wins[1], 7);
  EXPECT_NEAR(layer.Counts().squaredDistanceSum, 1.5598818324820862, 1e-12);
  const RecordedFigures shown(figures);
  ASSERT_EQ(shown.lines.size(), 3u);
  EXPECT_EQ(shown[Figures::DistanceLabel], "0,1560 (10 próbek)");
  EXPECT_EQ(shown["Prototyp 1"], "x = −1,000; y = 0,000; wygrane: 3");
  EXPECT_EQ(shown["Prototyp 2"], "x = 0,999; y = 0,000; wygrane: 7");
  EXPECT_EQ(figures.Result(),
            "Koniec treningu: błąd kwantyzacji (średni kwadrat odległości próbek od zwycięzców) "
            "0,1560 (10 próbek).");
  EXPECT_EQ(figures.PlotDescription(0),
            "Ślady 2 prototypów, błąd kwantyzacji (średni kwadrat odległości próbek od zwycięzców) "
            "0,1560 (10 próbek).");
}

TEST(CompetitiveFiguresTest, EachRunCountsAfreshAndARunWithoutSamplesHasNoMean) {
  ScriptedMureth rig;
  SeparatorChar comma = ',';
  const CompetitiveFigures figures(rig.demo, comma);
  const PrototypeLayer& layer = rig.demo.Layer();
  rig.classField.SetText("3");
  rig.epochField.SetText("1");  // two samples an epoch
  rig.demo.Train();
  std::int64_t wins = 0;
  for (const std::int64_t w : layer.Counts().wins) wins += w;
  EXPECT_EQ(wins, 20);
  EXPECT_TRUE(RecordedFigures(figures)[Figures::DistanceLabel].ends_with(" (20 próbek)"));

  rig.epochField.SetText("-1");
  rig.demo.Train();
  const RecordedFigures shown(figures);
  EXPECT_EQ(shown[Figures::DistanceLabel], "—");
  EXPECT_TRUE(shown["Prototyp 3"].ends_with("wygrane: 0")) << shown["Prototyp 3"];
  EXPECT_EQ(figures.Result(), "Koniec treningu.");
  EXPECT_EQ(figures.PlotDescription(0), "Ślady 3 prototypów.");
}

TEST(CompetitiveDemoFigures, AResetForgetsTheLastRunAndListsThePrototypesInUse) {
  ScriptedMureth rig;
  CompetitiveDemo& demo = rig.demo;
  demo.FormCreate();
  demo.Train();
  const SeparatorChar comma = ',';
  CompetitiveFigures figures(demo, comma);
  EXPECT_EQ(RecordedFigures(figures).lines.size(), 1u + 9u);
  EXPECT_TRUE(RecordedFigures(figures)["Prototyp 9"].find("wygrane: —") == std::string::npos);

  rig.classField.SetText("4");
  demo.InitNet();
  const RecordedFigures shown(figures);
  EXPECT_EQ(shown.lines.size(), 1u + 4u);
  EXPECT_EQ(shown[Figures::DistanceLabel], "—");
  EXPECT_TRUE(shown["Prototyp 4"].ends_with("wygrane: —")) << shown["Prototyp 4"];
}

// The Voronoi map in words: none after a reset, then the one painted, which
// a run leaves standing but no longer up to date; the result is whatever
// was done last.
TEST(CompetitiveDemoFigures, WordsFollowTheMapAndTheLastAction) {
  ScriptedMureth rig;
  CompetitiveDemo& demo = rig.demo;
  const SeparatorChar comma = ',';
  CompetitiveFigures figures(demo, comma);
  const std::string map =
      "Mapa Voronoia 9 prototypów: każdy kolor to obszar najbliższy jednemu z nich";

  demo.FormCreate();
  EXPECT_EQ(figures.Result(), "Inicjalizacja: nowe prototypy, wykresy puste.");
  EXPECT_EQ(figures.PlotDescription(0),
            "Wykres pusty: nowe prototypy czekają na pierwszy trening.");
  EXPECT_EQ(figures.PlotDescription(1), "Mapa Voronoia jeszcze nie narysowana.");

  demo.DrawVoronoi();
  EXPECT_EQ(figures.Result(), "Mapa Voronoia narysowana: obszary 9 prototypów.");
  EXPECT_EQ(figures.PlotDescription(1), map + ".");

  demo.Train();
  EXPECT_TRUE(figures.Result().starts_with(
      "Koniec treningu: błąd kwantyzacji (średni kwadrat odległości próbek od zwycięzców) "))
      << figures.Result();
  EXPECT_TRUE(figures.Result().ends_with(" (2010 próbek).")) << figures.Result();
  EXPECT_EQ(figures.PlotDescription(1), map + ", narysowana przed ostatnim treningiem.");

  demo.DrawVoronoi();
  EXPECT_EQ(figures.PlotDescription(1), map + ".");
  rig.classField.SetText("4");
  demo.DrawVoronoi();  // the count in force, not the one typed since
  EXPECT_EQ(figures.Result(), "Mapa Voronoia narysowana: obszary 9 prototypów.");

  demo.InitNet();
  EXPECT_EQ(figures.Result(), "Inicjalizacja: nowe prototypy, wykresy puste.");
  EXPECT_EQ(figures.PlotDescription(1), "Mapa Voronoia jeszcze nie narysowana.");
}

}  // namespace
