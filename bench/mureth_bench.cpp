// Mureth: a training run, a reset and the Voronoi map.

#include <benchmark/benchmark.h>

#include <cstdint>

#include "common/core/plot_panel.h"
#include "common/core/random_source.h"
#include "common/core/testing/fakes.h"
#include "competitive/core/competitive_demo.h"
#include "competitive/core/prototype_layer.h"
#include "competitive/core/voronoi_map.h"
#include "competitive/tests/mureth_rig.h"
#include "watching_sink.h"

namespace {

// The demo as the window holds it, with the default fields.
struct MurethSetup : MurethRigWith<ClockRandom> {
  explicit MurethSetup(ProgressSink* progress = nullptr) : RigWith(ClockRandom{}, progress) {
    demo.FormCreate();
  }
};

// A default run: 10 epochs of 201 samples over 9 prototypes, drawing included.
void BM_MurethRun(benchmark::State& state) {
  MurethSetup setup;
  for (auto _ : state) {
    setup.demo.Train();
    benchmark::DoNotOptimize(setup.left.Pixels());
  }
  state.SetItemsProcessed(state.iterations() * 10 * 201);
}
BENCHMARK(BM_MurethRun)->Unit(benchmark::kMicrosecond);

// A run of 10^6 samples (10 epochs of 100000), without (0) and with (1) a
// sink that is asked every 1024 samples.
void BM_MurethLongRun(benchmark::State& state) {
  WatchedOrNot<MurethSetup>(state, [](MurethSetup& setup) {
    setup.epochField.SetText("99999");
    setup.demo.Train();
    return setup.left.Pixels();
  });
  state.SetItemsProcessed(state.iterations() * 1000000);
}
BENCHMARK(BM_MurethLongRun)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_MurethReset(benchmark::State& state) {
  MurethSetup setup;
  for (auto _ : state) {
    setup.demo.InitNet();
    benchmark::DoNotOptimize(setup.right.Pixels());
  }
}
BENCHMARK(BM_MurethReset)->Unit(benchmark::kMicrosecond);

// The map of `state.range(0)` prototypes as they stand after a reset.
template <void (*Paint)(const PrototypeLayer&, PlotPanel&)>
void PaintVoronoi(benchmark::State& state) {
  ClockRandom random;
  random.Seed(7);
  PrototypeLayer layer(random);
  layer.SetClassCount(static_cast<std::int32_t>(state.range(0)));
  layer.FillPalette();
  layer.InitPrototypes();
  PlotPanel right;
  for (auto _ : state) {
    Paint(layer, right);
    benchmark::DoNotOptimize(right.Pixels());
  }
  state.SetItemsProcessed(state.iterations() * 281 * 281);
}

// The demo's map, through the fast scan; BM_VoronoiByRule paints the same
// picture by the rule, one pixel at a time.
void BM_Voronoi(benchmark::State& state) { PaintVoronoi<DrawVoronoi>(state); }
BENCHMARK(BM_Voronoi)->Arg(9)->Arg(32)->Unit(benchmark::kMicrosecond);
void BM_VoronoiByRule(benchmark::State& state) { PaintVoronoi<DrawVoronoiByRule>(state); }
BENCHMARK(BM_VoronoiByRule)->Arg(9)->Arg(32)->Unit(benchmark::kMicrosecond);

}  // namespace
