#include "multilayer/core/two_layer_network.h"

#include <cmath>

namespace {
constexpr double LearningRate = 0.3;
// w(t+1) = w(t) + rate * gradient + 0.7 * (w(t) - w(t-1)), written with the
// two history copies as 1.7 * w(t) - 0.7 * w(t-1).
constexpr double KeepLast = 1.7;
constexpr double DropBeforeLast = 0.7;
}  // namespace

// The per-neuron loops run twice as wide with AVX2 where the processor has
// it; the choice is made once at load time. AVX2 brings no fused
// multiply-add, so both versions round every operation alike.
// BM_WendorStep/256 shows it: some 15 % faster than one SSE2 version.
#if defined(__x86_64__) && defined(__GNUC__)
#define WENDOR_WIDE_LOOPS __attribute__((target_clones("avx2", "default")))
#else
#define WENDOR_WIDE_LOOPS
#endif

double TwoLayerNetwork::Sigmoid(double z) { return 1.0 / (std::exp(-z) + 1.0); }

WENDOR_WIDE_LOOPS double TwoLayerNetwork::Forward() {
  const std::int32_t last = LastInUse();
  const double x1 = x[1];
  const double x2 = x[2];
  // Net inputs first, in a loop the compiler vectorises; the bias weight
  // enters directly, x[0] is not read.
  for (std::int32_t j = 1; j <= last; ++j) {
    h[j] = (W[1][j] * x1 + W[0][j]) + W[2][j] * x2;
  }
  // The output sum rides along with the exponentials, whose latency hides
  // its chain of additions.
  double s = V[0];
  for (std::int32_t j = 1; j <= last; ++j) {
    h[j] = Sigmoid(h[j]);
    s = V[j] * h[j] + s;
  }
  return Sigmoid(s);
}

WENDOR_WIDE_LOOPS void TwoLayerNetwork::Backward(double y, double d) {
  const std::int32_t count = LastInUse() + 1;  // entries 0..N; none when N < 0

  const double deltaOut = (1.0 - y) * y * (d - y);

  // The output weights from before this step: V is updated last.
  for (std::int32_t j = 0; j < count; ++j) {
    deltaHidden[j] = (1.0 - h[j]) * h[j] * deltaOut * V[j];
  }

  // Every entry shifts its history (prev2 := prev, prev := current) and is
  // then updated from it. Entries do not depend on one another, so doing
  // both in one pass per row gives what a whole shift followed by whole
  // updates gives, with one sweep over the arrays instead of two. All
  // input-to-hidden weights still change before any output weight.
  for (std::int32_t i = 0; i < 3; ++i) {
    const double input = x[i];
    double* w = W[i].data();
    double* last1 = Wprev[i].data();
    double* last2 = Wprev2[i].data();
    for (std::int32_t j = 0; j < count; ++j) {
      const double before = last1[j];
      const double current = w[j];
      last2[j] = before;
      last1[j] = current;
      w[j] = LearningRate * deltaHidden[j] * input + KeepLast * current - DropBeforeLast * before;
    }
  }

  for (std::int32_t j = 0; j < count; ++j) {
    const double before = Vprev[j];
    const double current = V[j];
    Vprev2[j] = before;
    Vprev[j] = current;
    V[j] = LearningRate * deltaOut * h[j] + KeepLast * current - DropBeforeLast * before;
  }
}

void TwoLayerNetwork::InitWeights(RandomSource& random) {
  // All entries, not only those in use: a neuron switched on later without a
  // reset starts from no history.
  for (Row& row : Wprev) row.fill(0.0);
  Vprev.fill(0.0);

  x[0] = 1.0;
  h[0] = 1.0;

  const std::int32_t last = LastInUse();
  for (std::int32_t j = 0; j <= last; ++j) {
    W[0][j] = random.Uniform() - 0.5;
    W[1][j] = random.Uniform() - 0.5;
    W[2][j] = random.Uniform() - 0.5;
    V[j] = random.Uniform() - 0.5;
  }
}
