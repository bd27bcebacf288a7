// A run whose sink asks after every sample (a paced run) is the run a plain
// one is, and at each question the latest sample's figures describe it.

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "common/core/testing/fakes.h"
#include "common/core/testing/raster.h"
#include "common/core/testing/recorded_figures.h"
#include "common/core/to_pixel.h"
#include "competitive/core/competitive_sample_figures.h"
#include "competitive/tests/competitive_fixture.h"

namespace {

// A demo after start-up, paced when given a sink and plain without one. Members are initialised in
// the order declared, so separator has its value before sample is built from it.
struct DemoRig : ScriptedMureth {
  explicit DemoRig(ProgressSink* progress = nullptr) : ScriptedMureth(progress) {
    demo.FormCreate();
  }
  SeparatorChar separator = '.';
  CompetitiveSampleFigures sample{demo, separator};
};

// Keeps the marks in the order they arrive, which lets a test tell the sample's mark from the
// winner's.
class MarkList final : public MarkSink {
 public:
  void Mark(std::int32_t x, std::int32_t y) override { marks.push_back({x, y}); }
  std::vector<std::array<std::int32_t, 2>> marks;
};

TEST(CompetitivePacedTest, RunAskedEverySampleEqualsThePlainRunBitForBit) {
  ScriptedProgress progress;
  // Asks after each sample, so onAsk runs inside Train and sees the layer between two samples.
  progress.interval = 1;
  DemoRig paced(&progress);
  DemoRig plain;
  EXPECT_FALSE(paced.sample.HasSample());
  std::int64_t expected = 0;
  progress.onAsk = [&](std::int64_t done) {
    EXPECT_EQ(done, ++expected);
    const PrototypeLayer& layer = paced.demo.Layer();
    // A failed ASSERT leaves only this lambda, not the test; it still keeps a bad index from
    // reaching the arrays below.
    ASSERT_GE(layer.LastWinner(), 0);
    ASSERT_LT(layer.LastWinner(), layer.ClassCount());
    // The winner moved a little from where it stood towards the sample.
    const auto i = static_cast<std::size_t>(layer.LastWinner());
    // Equality is allowed, since a winner already level with the sample on this axis has no way to
    // go.
    EXPECT_LE(std::abs(layer.Px() - layer.Wx()[i]), std::abs(layer.Px() - layer.WinnerFromX()));
    EXPECT_LE(std::abs(layer.Py() - layer.Wy()[i]), std::abs(layer.Py() - layer.WinnerFromY()));
  };
  // The rigs are not rebuilt between passes, so each run continues from the last one's positions,
  // pen and draws, and an early difference would carry on.
  for (const char* epoch : {"30", "0", "-1"}) {
    // The sink's count restarts with each run.
    expected = 0;
    for (DemoRig* rig : {&paced, &plain}) {
      rig->epochField.SetText(epoch);
      rig->demo.Train();
    }
    EXPECT_EQ(paced.demo.Layer().Wx(), plain.demo.Layer().Wx());
    EXPECT_EQ(paced.demo.Layer().Wy(), plain.demo.Layer().Wy());
    EXPECT_EQ(paced.random.calls, plain.random.calls);
    EXPECT_EQ(paced.demo.Layer().Counts().squaredDistanceSum,
              plain.demo.Layer().Counts().squaredDistanceSum);
    EXPECT_EQ(paced.left.PenColor(), plain.left.PenColor());
    EXPECT_TRUE(SamePixels(paced.left, plain.left));
    EXPECT_TRUE(SamePixels(paced.right, plain.right));
  }
  // 10 × 31, 10 × 1 and no samples.
  EXPECT_EQ(progress.asked.size(), 310u + 10u);
}

TEST(CompetitivePacedTest, SampleFiguresNameTheWinnerAndMarkSampleAndWinner) {
  DemoRig rig;
  rig.epochField.SetText("0");
  rig.demo.Train();
  const PrototypeLayer& layer = rig.demo.Layer();
  ASSERT_TRUE(rig.sample.HasSample());
  RecordedFigures shown;
  rig.sample.Details(shown);
  // rfind with position 0 tests for a prefix. Prototypes are numbered from 1 in the text but from
  // 0 in the layer.
  EXPECT_EQ(shown[CompetitiveSampleFigures::WinnerLabel].rfind(
                "prototyp " + std::to_string(layer.LastWinner() + 1) + ",", 0),
            0u);
  MarkList marks;
  rig.sample.Marks(marks);
  ASSERT_EQ(marks.marks.size(), 2u);
  // The sample's mark comes first, the winner's second.
  EXPECT_EQ(marks.marks[0][0], ToPixel(PrototypeLayer::PixelsPerUnit, layer.Px()));
  // A reset also forgets the latest sample, so there is nothing left to describe.
  rig.demo.InitNet();
  EXPECT_FALSE(rig.sample.HasSample());
}

}  // namespace
