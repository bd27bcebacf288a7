// A run whose sink asks after every sample (a paced run) is the run a plain
// one is, and at each question the latest sample's figures describe the
// sample just taken.

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <numeric>
#include <vector>

#include "common/core/plot_marks.h"
#include "common/core/testing/fakes.h"
#include "common/core/testing/raster.h"
#include "common/core/testing/recorded_figures.h"
#include "perceptron/core/perceptron_sample_figures.h"
#include "perceptron/core/perceptron_trainer.h"
#include "perceptron/tests/tarsil_rig.h"

namespace {

struct Rig : TarsilRigWith<BudgetRandom> {
  explicit Rig(ProgressSink* progress = nullptr)
      : TarsilRigWith<BudgetRandom>(BudgetRandom{31}, progress) {
    trainer.InitNet();
  }
  PerceptronSampleFigures sample{trainer, separator};
};

class MarkList final : public MarkSink {
 public:
  void Mark(std::int32_t x, std::int32_t y) override { marks.push_back({x, y}); }
  std::vector<std::array<std::int32_t, 2>> marks;
};

TEST(PerceptronPacedTest, RunAskedEverySampleEqualsThePlainRunBitForBit) {
  // Asked after every sample throughout, or only until the third (a paced
  // run finished at once from there).
  for (const std::int64_t pacedUntil : {std::int64_t{1} << 40, std::int64_t{3}}) {
    ScriptedProgress progress;
    progress.interval = 1;
    Rig paced(&progress);
    Rig plain;
    std::array<double, 3> previous = paced.trainer.w();
    std::int64_t lastDone = 0;
    progress.onAsk = [&](std::int64_t done) {
      const auto& last = paced.trainer.LastSample();
      ASSERT_TRUE(last.has_value());
      // The sample just taken, its step the one after the previous sample's.
      EXPECT_EQ(last->x1, paced.trainer.x()[1]);
      EXPECT_EQ(last->x2, paced.trainer.x()[2]);
      EXPECT_EQ(last->after, paced.trainer.w());
      if (done == lastDone + 1) {
        EXPECT_EQ(last->before, previous) << done;
      }
      EXPECT_EQ(last->right, last->before == last->after);
      previous = last->after;
      lastDone = done;
      if (done == pacedUntil) progress.interval = ProgressSink::DefaultInterval;
    };
    for (const char* size : {"11", "4", "2000"}) {
      for (Rig* rig : {&paced, &plain}) {
        rig->epochField.SetText(size);
        rig->trainer.Train();
      }
      previous = paced.trainer.w();
      lastDone = 0;
      EXPECT_EQ(paced.trainer.w(), plain.trainer.w());
      EXPECT_EQ(paced.trainer.x(), plain.trainer.x());
      EXPECT_EQ(paced.trainer.SampleCounter(), plain.trainer.SampleCounter());
      EXPECT_EQ(paced.report.lines, plain.report.lines);
      EXPECT_EQ(paced.plot.PenColor(), plain.plot.PenColor());
      EXPECT_TRUE(SamePixels(paced.plot, plain.plot));
    }
    if (pacedUntil == 3) {
      // 11 samples: asked after 1, 2 and 3 only; the later runs start with
      // the wide interval (5 samples: never; 2001: after 1024).
      EXPECT_EQ(progress.asked, (std::vector<std::int64_t>{1, 2, 3, 1024}));
    } else {
      std::vector<std::int64_t> each(11 + 5 + 2001);
      std::iota(each.begin(), each.begin() + 11, 1);
      std::iota(each.begin() + 11, each.begin() + 16, 1);
      std::iota(each.begin() + 16, each.end(), 1);
      EXPECT_EQ(progress.asked, each);
    }
  }
}

TEST(PerceptronPacedTest, SampleFiguresShowTheAnswerTheChangeAndThePlace) {
  Rig rig;
  RecordedFigures none;
  rig.sample.Details(none);
  EXPECT_FALSE(rig.sample.HasSample());
  EXPECT_EQ(none[PerceptronSampleFigures::AnswerLabel], "—");

  // Weights that answer B everywhere: a class A sample is wrong and moves them.
  rig.trainer.SetWeights({-1.0, 0.0, 0.0});
  rig.epochField.SetText("1");
  rig.trainer.Train();
  ASSERT_TRUE(rig.sample.HasSample());
  const PerceptronStep& last = *rig.trainer.LastSample();
  ASSERT_EQ(last.classLabel, 'A');
  RecordedFigures wrong;
  rig.sample.Details(wrong);
  EXPECT_EQ(wrong[PerceptronSampleFigures::AnswerLabel], "B — błąd");
  // Eta 0,1 and (target − y) = 2: teta moves by 0,2 · x₀ = +0,2.
  EXPECT_EQ(wrong[PerceptronSampleFigures::ChangeLabel].rfind("Δteta +0.200; Δw₁ ", 0), 0u);
  EXPECT_EQ(rig.sample.SpokenSample(), "Próbka klasy A, odpowiedź B: błąd, wagi poprawione.");
  MarkList place;
  rig.sample.Marks(place);
  ASSERT_EQ(place.marks.size(), 1u);
  EXPECT_EQ(place.marks[0][0], 150 + static_cast<std::int32_t>(std::lround(300.0 * last.x1)));

  rig.trainer.InitNet();
  EXPECT_FALSE(rig.sample.HasSample());
}

}  // namespace
