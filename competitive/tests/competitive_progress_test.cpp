// Long runs under a progress sink: a sink that lets the run go on changes
// nothing; one that stops it ends the epoch in progress after its current
// sample, draws the prototypes where they stand and picks the next colour.

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "common/core/testing/fakes.h"
#include "common/core/testing/raster.h"
#include "competitive/core/competitive_demo.h"
#include "competitive/core/prototype_layer.h"
#include "competitive/tests/competitive_fixture.h"

namespace {

void ExpectSameLayer(const PrototypeLayer& a, const PrototypeLayer& b) {
  EXPECT_EQ(a.Wx(), b.Wx());
  EXPECT_EQ(a.Wy(), b.Wy());
  EXPECT_EQ(a.Px(), b.Px());
  EXPECT_EQ(a.Py(), b.Py());
}

// The demo after start-up.
struct DemoRig : ScriptedMureth {
  explicit DemoRig(ProgressSink* progress = nullptr) : ScriptedMureth(progress) {
    demo.FormCreate();
  }
};

TEST(CompetitiveProgressTest, SinkThatGoesOnChangesNothingAndIsAskedEvery1024Samples) {
  ScriptedProgress progress;
  DemoRig watched(&progress);
  DemoRig plain;
  for (const char* epoch : {"300", "200", "-1"}) {
    for (DemoRig* rig : {&watched, &plain}) {
      rig->epochField.SetText(epoch);
      rig->demo.Train();
    }
    ExpectSameLayer(watched.demo.Layer(), plain.demo.Layer());
    EXPECT_EQ(watched.random.calls, plain.random.calls);
    EXPECT_EQ(watched.left.PenColor(), plain.left.PenColor());
    EXPECT_TRUE(SamePixels(watched.left, plain.left));
  }
  // 10 x 301 samples: asked after 1024, 2048; 10 x 201: after 1024; none.
  EXPECT_EQ(progress.asked, (std::vector<std::int64_t>{1024, 2048, 1024}));
  EXPECT_EQ(progress.totals, (std::vector<std::int64_t>{3010, 3010, 2010}));
}

TEST(CompetitiveProgressTest, StoppedRunDrawsTheEpochInProgressAndPicksTheNextColour) {
  constexpr std::int64_t k = 2048;  // two epochs of 1001 samples and 46 of the third
  ScriptedProgress progress;
  progress.stopAfter = k;
  ScriptedRandom stoppedRandom;
  PrototypeLayer stopped(stoppedRandom);
  PlotPanel stoppedPanel;
  stopped.SetEpochSize(1000);
  stopped.InitPrototypes();
  stopped.RunEpochs(stoppedPanel, &progress);
  EXPECT_EQ(progress.totals.back(), 10 * 1001);

  // The loop ended after k samples: two whole epochs and one of 46, each
  // drawn, then the colour for the next run.
  ScriptedRandom wholeRandom;
  PrototypeLayer whole(wholeRandom);
  PlotPanel wholePanel;
  whole.SetEpochSize(1000);
  whole.InitPrototypes();
  for (int epoch = 0; epoch < 2; ++epoch) {
    TrainOneEpoch(whole);
    whole.DrawPrototypes(wholePanel);
  }
  whole.SetEpochSize(45);
  TrainOneEpoch(whole);
  whole.DrawPrototypes(wholePanel);
  wholePanel.SetPenColor(whole.RandomColour());

  ExpectSameLayer(stopped, whole);
  EXPECT_EQ(stoppedRandom.calls, wholeRandom.calls);
  EXPECT_EQ(stoppedPanel.PenColor(), wholePanel.PenColor());
  EXPECT_TRUE(SamePixels(stoppedPanel, wholePanel));
  EXPECT_EQ(stopped.EpochSize(), 1000);  // the run's parameters stay
}

}  // namespace
