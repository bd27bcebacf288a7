// A run whose sink asks after every step (a paced run) is the run a plain
// one is, and at each question the latest step's figures describe it.

#include <gtest/gtest.h>

#include <cstdint>
#include <numeric>
#include <string>
#include <vector>

#include "common/core/figure_text.h"
#include "common/core/testing/fakes.h"
#include "common/core/testing/raster.h"
#include "common/core/testing/recorded_figures.h"
#include "multilayer/core/backprop_run.h"
#include "multilayer/core/backprop_sample_figures.h"

namespace {

// Each rig owns its fields, panels and random source, so two rigs share nothing and can be
// compared after the same calls. Members are built in declaration order: random must stand before
// run, and run before sample, because each is handed to the next one's constructor.
struct Rig {
  explicit Rig(ProgressSink* progress = nullptr) {
    run.Attach({&edtN, &edtEpoch, &edtIterCount, &imgL, &imgR, &notices, progress});
    run.InitNet();
  }
  void Train(const std::string& epoch) {
    edtEpoch.SetText(epoch);
    run.Train();
  }

  ScriptedRandom random;
  FakeField edtN{"6"}, edtEpoch, edtIterCount;
  PlotPanel imgL, imgR;
  RecordingNotices notices;
  BackpropRun run{random};
  SeparatorChar separator = ',';
  BackpropSampleFigures sample{run, separator};
};

TEST(BackpropPacedTest, RunAskedEveryStepEqualsThePlainRunBitForBit) {
  ScriptedProgress progress;
  // Asks after every step, so even the short runs below are interrupted.
  progress.interval = 1;
  Rig paced(&progress);
  Rig plain;
  EXPECT_FALSE(paced.sample.HasSample());
  // The lambda is called in the middle of Train. A failed ASSERT leaves only the lambda, so the
  // run itself still goes on to its end.
  progress.onAsk = [&](std::int64_t) {
    const auto& last = paced.run.LastSample();
    ASSERT_TRUE(last.has_value());
    // Drawn inside the circle exactly when its target says so.
    EXPECT_EQ(last->x1 * last->x1 + last->x2 * last->x2 < 4.0, last->target == 1.0);
    EXPECT_GT(last->output, 0.0);
    EXPECT_LT(last->output, 1.0);
  };
  // The rigs are not reset between the runs, so a difference made in one run would carry into the
  // next.
  for (const char* epoch : {"250", "3", "-7"}) {
    paced.Train(epoch);
    plain.Train(epoch);
    EXPECT_EQ(paced.run.Network().W(), plain.run.Network().W());
    EXPECT_EQ(paced.run.Network().V(), plain.run.Network().V());
    EXPECT_EQ(paced.run.Network().Wprev(), plain.run.Network().Wprev());
    // Equal call strings show that asking the sink draws no random numbers.
    EXPECT_EQ(paced.random.calls, plain.random.calls);
    EXPECT_EQ(paced.edtIterCount.Text(), plain.edtIterCount.Text());
    EXPECT_EQ(paced.run.Counts().squaredErrorSum, plain.run.Counts().squaredErrorSum);
    EXPECT_EQ(paced.run.Counts().runMaps, plain.run.Counts().runMaps);
    EXPECT_TRUE(SamePixels(paced.imgL, plain.imgL));
    EXPECT_TRUE(SamePixels(paced.imgR, plain.imgR));
  }
  // 252 steps: asked after 1 .. 251 (the last step ends the run); 5: 1 .. 4; 1: never.
  std::vector<std::int64_t> each(251 + 4);
  // The step number given to the sink starts again at 1 in each run, hence two rising sequences
  // and not one up to 255.
  std::iota(each.begin(), each.begin() + 251, 1);
  std::iota(each.begin() + 251, each.end(), 1);
  EXPECT_EQ(progress.asked, each);
}

TEST(BackpropPacedTest, SampleFiguresShowInputOutputTargetAndError) {
  Rig rig;
  // Epoch 0 makes two steps, B and then A, so the sample left to show has target 1.
  rig.Train("0");
  ASSERT_TRUE(rig.sample.HasSample());
  const BackpropSample& last = *rig.run.LastSample();
  RecordedFigures shown;
  rig.sample.Details(shown);
  EXPECT_EQ(shown[BackpropSampleFigures::TargetLabel],
            last.target == 1.0 ? "1 (w kole)" : "0 (poza kołem)");
  // The error shown is signed, target minus output, and not squared.
  EXPECT_EQ(shown[BackpropSampleFigures::ErrorLabel],
            FigureReal(last.target - last.output, 3, ','));
  EXPECT_NE(shown[BackpropSampleFigures::InputLabel].find(FigureReal(last.x2, 3, ',')),
            std::string::npos);
  rig.run.InitNet();
  EXPECT_FALSE(rig.sample.HasSample());
}

}  // namespace
