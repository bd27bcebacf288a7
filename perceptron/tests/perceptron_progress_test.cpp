// Long runs under a progress sink: a sink that lets the run go on changes
// nothing, and one that stops it leaves the state of a shorter run that
// still reports its last sample and draws its line.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "common/core/plot_panel.h"
#include "common/core/testing/fakes.h"
#include "common/core/testing/raster.h"
#include "perceptron/core/perceptron_trainer.h"
#include "perceptron/tests/tarsil_rig.h"

namespace {

// One trainer with its window objects and a fixed-seed random source.
struct Rig : TarsilRigWith<BudgetRandom> {
  explicit Rig(ProgressSink* progress = nullptr) : RigWith(BudgetRandom{77}, progress) {
    trainer.InitNet();
  }
  std::vector<Colour> Raster() const { return RasterOf(plot); }
};

std::string Fixed(const char* format, int i, double x, double w) {
  char line[64];
  std::snprintf(line, sizeof line, format, i, x, i, w);
  return line;
}

class PerceptronProgressTest : public ::testing::Test {};

TEST_F(PerceptronProgressTest, SinkThatGoesOnChangesNothingAndIsAskedEvery1024Samples) {
  ScriptedProgress progress;
  Rig watched(&progress);
  Rig plain;
  for (const char* size : {"5001", "11", "3072"}) {
    for (Rig* rig : {&watched, &plain}) {
      rig->epochField.SetText(size);
      rig->trainer.Train();
    }
    EXPECT_EQ(watched.trainer.w(), plain.trainer.w());
    EXPECT_EQ(watched.trainer.x(), plain.trainer.x());
    EXPECT_EQ(watched.trainer.SampleCounter(), plain.trainer.SampleCounter());
    EXPECT_EQ(watched.report.lines, plain.report.lines);
    EXPECT_EQ(watched.plot.PenColor(), plain.plot.PenColor());
    EXPECT_TRUE(SamePixels(watched.plot, plain.plot));
  }
  // 5001 samples: asked after 1024 .. 4096; 11: never; 3073: after 1024 .. 3072.
  EXPECT_EQ(progress.asked, (std::vector<std::int64_t>{1024, 2048, 3072, 4096, 1024, 2048, 3072}));
  EXPECT_EQ(progress.totals, (std::vector<std::int64_t>{5001, 5001, 5001, 5001, 3073, 3073, 3073}));
}

TEST_F(PerceptronProgressTest, StoppedRunKeepsWhatItsSamplesLearnedAndEndsAsARunEnds) {
  constexpr std::int64_t k = 2048;
  ScriptedProgress progress;
  progress.stopAfter = k;
  Rig stopped(&progress);
  stopped.epochField.SetText("2147483647");
  stopped.trainer.Train();
  EXPECT_EQ(progress.asked, (std::vector<std::int64_t>{1024, 2048}));
  EXPECT_EQ(stopped.trainer.SampleCounter(), 1 + k);

  // The same draws, cut off at the first draw of sample k + 1: the unit as
  // k samples left it, with their k markers and no ending.
  Rig cut;
  cut.random.budget = 4 * k;
  cut.epochField.SetText("2147483647");
  EXPECT_THROW(cut.trainer.Train(), DrawBudgetExhausted);
  EXPECT_EQ(stopped.trainer.w(), cut.trainer.w());
  EXPECT_EQ(stopped.trainer.x(), cut.trainer.x());

  // The stopped run reports sample k (class B, an even sample) ...
  const auto& w = stopped.trainer.w();
  const auto& x = stopped.trainer.x();
  ASSERT_EQ(stopped.report.lines.size(), 4u);
  EXPECT_EQ(stopped.report.lines[0].rfind("Wejście: B,  Wyjście: ", 0), 0u);
  EXPECT_EQ(stopped.report.lines[2], Fixed("x[%d]=%6.3f,  w[%d]=%6.3f", 1, x[1], w[1]));
  EXPECT_EQ(stopped.report.lines[3], Fixed("x[%d]=%6.3f,  w[%d]=%6.3f", 2, x[2], w[2]));
  // ... and adds its decision line, in a drawn colour, to the same markers.
  const Colour line = stopped.plot.PenColor();
  EXPECT_NE(line, colours::Green);
  const std::vector<Colour> mine = stopped.Raster();
  const std::vector<Colour> markers = cut.Raster();
  int lineOnly = 0;
  for (std::size_t i = 0; i < mine.size(); ++i) {
    if (mine[i] == markers[i]) continue;
    EXPECT_EQ(mine[i], line) << "pixel " << i;
    ++lineOnly;
  }
  EXPECT_GT(lineOnly, 0);

  // The next run goes on from there: sample k + 1 is of class A.
  stopped.epochField.SetText("1");
  stopped.trainer.Train();
  EXPECT_EQ(stopped.trainer.SampleCounter(), 2 + k);
  EXPECT_EQ(stopped.report.lines[0].rfind("Wejście: A", 0), 0u);
}

}  // namespace
