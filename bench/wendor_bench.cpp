// Wendor: one learning step, the reset, one decision map and a default run.
#include <benchmark/benchmark.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <random>
#include <string>

#include "common/core/param_field.h"
#include "common/core/plot_panel.h"
#include "common/core/portable_math.h"
#include "common/core/random_source.h"
#include "multilayer/core/backprop_run.h"
#include "multilayer/tests/wendor_rig.h"
#include "watching_sink.h"

namespace {

// Fixed-seed draws, so every repetition does the same work.
class SeededRandom final : public RandomSource {
 public:
  double Uniform() override { return static_cast<double>(engine_() >> 11) * 0x1.0p-53; }
  std::int32_t Below(std::int32_t n) override {
    return n <= 1 ? 0 : static_cast<std::int32_t>(engine_() % static_cast<std::uint64_t>(n));
  }
  void SeedFromClock() override { engine_.seed(2024); }

 private:
  std::mt19937_64 engine_{2024};
};

// The window's objects with the run after a reset, kept alive across
// iterations like the real panels.
struct BenchRig : WendorRigWith<SeededRandom> {
  explicit BenchRig(ProgressSink* progress = nullptr) : RigWith(SeededRandom{}, progress) {
    run.InitNet();
  }
};

// One training sample: Forward then Backward, over a fixed set of points.
void BM_WendorStep(benchmark::State& state) {
  SeededRandom random;
  TwoLayerNetwork net;
  net.SetNeuronCount(static_cast<std::int32_t>(state.range(0)));
  net.InitWeights(random);
  constexpr int Points = 64;
  double points[Points][2];
  double targets[Points];
  for (int k = 0; k < Points; ++k) {
    points[k][0] = 8.0 * random.Uniform() - 4.0;
    points[k][1] = 8.0 * random.Uniform() - 4.0;
    targets[k] = points[k][0] * points[k][0] + points[k][1] * points[k][1] < 4.0 ? 1.0 : 0.0;
  }
  int k = 0;
  for (auto _ : state) {
    net.SetInputs(points[k][0], points[k][1]);
    const double y = net.Forward();
    net.Backward(y, targets[k]);
    benchmark::DoNotOptimize(y);
    k = (k + 1) % Points;
  }
  benchmark::DoNotOptimize(net.V()[0]);
}
BENCHMARK(BM_WendorStep)->Arg(6)->Arg(256);

// 256 calls of `exp` on arguments like a hidden layer's net inputs.
template <class Exp>
void Exp256(benchmark::State& state, Exp exp) {
  std::mt19937_64 engine(2024);
  std::array<double, 256> in{};
  std::array<double, 256> out{};
  for (double& value : in) value = static_cast<double>(engine() >> 11) * 0x1.0p-49 - 8.0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(in.data());
    for (std::size_t j = 0; j < in.size(); ++j) out[j] = exp(in[j]);
    benchmark::DoNotOptimize(out.data());
    benchmark::ClobberMemory();
  }
}

// The yardstick of BM_WendorStep/256: the C library's scalar exp. The ratio
// of the two is a figure that carries across machines (the step's target:
// at most 0.6).
void BM_ScalarExp256(benchmark::State& state) {
  Exp256(state, [](double v) { return std::exp(v); });
}
BENCHMARK(BM_ScalarExp256);

// The same with the programs' own scalar exp, one call at a time.
void BM_PortableExp256(benchmark::State& state) {
  Exp256(state, [](double v) { return portable::Exp(v); });
}
BENCHMARK(BM_PortableExp256);

void BM_WendorReset(benchmark::State& state) {
  BenchRig rig;
  for (auto _ : state) {
    rig.run.InitNet();
    benchmark::DoNotOptimize(rig.imgL.Pixels());
  }
}
BENCHMARK(BM_WendorReset);

void BM_WendorMap(benchmark::State& state) {
  BenchRig rig;
  for (auto _ : state) {
    rig.run.DrawDecisionMap();
    benchmark::DoNotOptimize(rig.imgR.Pixels());
  }
}
BENCHMARK(BM_WendorMap)->Unit(benchmark::kMicrosecond);

// A default run: 1002 steps with a cross each and 11 maps.
void BM_WendorRun(benchmark::State& state) {
  BenchRig rig;
  for (auto _ : state) {
    rig.edtEpoch.SetText("1000");
    rig.run.Train();
    benchmark::DoNotOptimize(rig.imgL.Pixels());
  }
  state.counters["steps"] = static_cast<double>(rig.run.Counts().runSteps);
}
BENCHMARK(BM_WendorRun)->Unit(benchmark::kMillisecond);

// A run of 10^6 steps (epoch size 999998), without (0) and with (1) a sink
// that is asked every 1024 steps.
void BM_WendorLongRun(benchmark::State& state) {
  WatchedOrNot<BenchRig>(state, [](BenchRig& rig) {
    rig.edtEpoch.SetText("999998");
    rig.run.Train();
    return rig.imgL.Pixels();
  });
}
BENCHMARK(BM_WendorLongRun)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
