// Tarsil: one default run and one reset, on a panel that lives across
// iterations as the window's does.

#include <benchmark/benchmark.h>

#include <memory>

#include "common/core/plot_panel.h"
#include "common/core/random_source.h"
#include "common/core/testing/fakes.h"
#include "perceptron/core/perceptron_trainer.h"

namespace {

struct TarsilRig {
  ClockRandom random;
  FakeField epochField;
  FakeField rateField;
  PlotPanel plot;
  VectorReport report;
  RecordingNotices notices;
  PerceptronTrainer trainer{random};

  TarsilRig() {
    trainer.Attach({&epochField, &rateField, &plot, &report, &notices});
    trainer.InitNet();
  }
};

void BM_TarsilRun(benchmark::State& state) {
  const auto rig = std::make_unique<TarsilRig>();
  for (auto _ : state) {
    rig->trainer.Train();  // 11 samples, report, decision line
    benchmark::DoNotOptimize(rig->plot.Pixels());
  }
  state.counters["samples"] = benchmark::Counter(
      static_cast<double>(rig->trainer.EpochSize()), benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_TarsilRun);

void BM_TarsilReset(benchmark::State& state) {
  const auto rig = std::make_unique<TarsilRig>();
  for (auto _ : state) {
    rig->trainer.InitNet();
    benchmark::DoNotOptimize(rig->plot.Pixels());
  }
}
BENCHMARK(BM_TarsilReset);

}  // namespace
