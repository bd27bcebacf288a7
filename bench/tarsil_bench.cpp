// Tarsil: one default run and one reset, on a panel that lives across
// iterations as the window's does.

#include <benchmark/benchmark.h>

#include <memory>

#include "common/core/plot_panel.h"
#include "common/core/random_source.h"
#include "common/core/testing/fakes.h"
#include "perceptron/core/perceptron_trainer.h"
#include "perceptron/tests/tarsil_rig.h"
#include "watching_sink.h"

namespace {

// The window's objects with the trainer after a reset.
struct BenchRig : TarsilRigWith<ClockRandom> {
  explicit BenchRig(ProgressSink* progress = nullptr) : RigWith(ClockRandom{}, progress) {
    trainer.InitNet();
  }
};

void BM_TarsilRun(benchmark::State& state) {
  const auto rig = std::make_unique<BenchRig>();
  for (auto _ : state) {
    rig->trainer.Train();  // 11 samples, report, decision line
    benchmark::DoNotOptimize(rig->plot.Pixels());
  }
  state.counters["samples"] = benchmark::Counter(static_cast<double>(rig->trainer.EpochSize()),
                                                 benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_TarsilRun);

void BM_TarsilReset(benchmark::State& state) {
  const auto rig = std::make_unique<BenchRig>();
  for (auto _ : state) {
    rig->trainer.InitNet();
    benchmark::DoNotOptimize(rig->plot.Pixels());
  }
}
BENCHMARK(BM_TarsilReset);

// A run of 10^6 samples (the epoch 1000000 runs 1000001), without (0) and
// with (1) a sink that is asked every 1024 samples.
void BM_TarsilLongRun(benchmark::State& state) {
  WatchedOrNot<BenchRig>(state, [](BenchRig& rig) {
    rig.epochField.SetText("1000000");
    rig.trainer.Train();
    return rig.plot.Pixels();
  });
}
BENCHMARK(BM_TarsilLongRun)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
