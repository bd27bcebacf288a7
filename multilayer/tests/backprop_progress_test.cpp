// Long runs under a progress sink: a sink that lets the run go on changes
// nothing; one that stops it leaves the network of a run of as many steps,
// shows that network's map and counts the steps made.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "common/core/testing/fakes.h"
#include "common/core/testing/raster.h"
#include "multilayer/core/backprop_run.h"
#include "multilayer/tests/wendor_rig.h"

namespace {

struct Rig : WendorRigWith<ScriptedRandom> {
  explicit Rig(ProgressSink* progress = nullptr) : RigWith(ScriptedRandom{}, progress) {
    run.InitNet();
  }
  void Train(const std::string& epoch) {
    edtEpoch.SetText(epoch);
    run.Train();
  }
};

void ExpectSameNetwork(const TwoLayerNetwork& a, const TwoLayerNetwork& b) {
  EXPECT_EQ(a.N(), b.N());
  EXPECT_EQ(a.x(), b.x());
  EXPECT_TRUE(a.h() == b.h() && a.W() == b.W() && a.V() == b.V());
  EXPECT_TRUE(a.Wprev() == b.Wprev() && a.Wprev2() == b.Wprev2());
  EXPECT_TRUE(a.Vprev() == b.Vprev() && a.Vprev2() == b.Vprev2());
}

TEST(BackpropProgressTest, SinkThatGoesOnChangesNothingAndIsAskedEvery1024Steps) {
  ScriptedProgress progress;
  Rig watched(&progress);
  Rig plain;
  for (const char* epoch : {"3000", "1000", "-7"}) {
    watched.Train(epoch);
    plain.Train(epoch);
    ExpectSameNetwork(watched.run.Network(), plain.run.Network());
    EXPECT_EQ(watched.random.calls, plain.random.calls);
    EXPECT_EQ(watched.run.IterTotal(), plain.run.IterTotal());
    EXPECT_EQ(watched.edtIterCount.Text(), plain.edtIterCount.Text());
    EXPECT_EQ(watched.run.Counts().runMaps, plain.run.Counts().runMaps);
    EXPECT_TRUE(SamePixels(watched.imgL, plain.imgL));
    EXPECT_TRUE(SamePixels(watched.imgR, plain.imgR));
  }
  // 3002 steps: asked after 1024 and 2048; 1002 and 1 step: never.
  EXPECT_EQ(progress.asked, (std::vector<std::int64_t>{1024, 2048}));
  EXPECT_EQ(progress.totals, (std::vector<std::int64_t>{3002, 3002}));
}

TEST(BackpropProgressTest, StoppedRunIsARunOfTheStepsMadeWithTheMapOfItsLastStep) {
  constexpr std::int64_t k = 2048;
  ScriptedProgress progress;
  progress.stopAfter = k;
  Rig stopped(&progress);
  stopped.Train("2147483647");
  EXPECT_EQ(progress.totals.back(), std::int64_t{2147483647} + 2);
  EXPECT_EQ(stopped.run.Counts().runSteps, k);

  // A whole run of k steps (epoch size k - 2) has made the same steps; its
  // last map came at step 2000, so paint the map of its network now.
  Rig whole;
  whole.Train(std::to_string(k - 2));
  whole.run.DrawDecisionMap();
  ExpectSameNetwork(stopped.run.Network(), whole.run.Network());
  EXPECT_EQ(stopped.random.calls, whole.random.calls);
  EXPECT_TRUE(SamePixels(stopped.imgL, whole.imgL));
  EXPECT_TRUE(SamePixels(stopped.imgR, whole.imgR));
  EXPECT_EQ(stopped.run.Counts().runMaps, whole.run.Counts().runMaps + 1);

  // The steps made count, not the epoch size; the next run adds its epoch.
  EXPECT_EQ(stopped.run.IterTotal(), k);
  EXPECT_EQ(stopped.edtIterCount.Text(), "2048");
  EXPECT_EQ(stopped.run.EpochSize(), 2147483647);
  progress.stopAfter = INT64_MAX;
  stopped.Train("10");
  EXPECT_EQ(stopped.run.IterTotal(), k + 10);
}

}  // namespace
