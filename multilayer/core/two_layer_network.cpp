#include "multilayer/core/two_layer_network.h"

#include <cstdint>

#include "common/core/portable_exp.h"
#include "common/core/portable_math.h"
#include "common/core/vector_paths.h"

namespace {
constexpr double LearningRate = 0.3;
// w(t+1) = w(t) + rate * gradient + 0.7 * (w(t) - w(t-1)), written with the
// two history copies as 1.7 * w(t) - 0.7 * w(t-1).
constexpr double KeepLast = 1.7;
constexpr double DropBeforeLast = 0.7;
}  // namespace

// The loops over the neurons run on vectors of four or eight doubles where
// the processor has AVX2 or AVX-512 (chosen at run time). Every width, and
// the scalar loop, performs the same IEEE operations per neuron (no fused
// multiply-add: -ffp-contract=off), so the choice never changes a bit.
#if defined(__x86_64__) && defined(__GNUC__) && !defined(DEMOS_SCALAR_ONLY)
#define WENDOR_VECTORS 1
#else
#define WENDOR_VECTORS 0
#endif

namespace {

typedef double Lanes4 __attribute__((vector_size(32)));
typedef std::uint64_t LaneBits4 __attribute__((vector_size(32)));
typedef double Lanes8 __attribute__((vector_size(64)));
typedef std::uint64_t LaneBits8 __attribute__((vector_size(64)));

template <class L>
[[gnu::always_inline]] inline void Load(L& lanes, const double* from) {
  __builtin_memcpy(&lanes, from, sizeof lanes);
}
template <class L>
[[gnu::always_inline]] inline void Store(double* to, const L& lanes) {
  __builtin_memcpy(to, &lanes, sizeof lanes);
}

// Neurons from..last one at a time; returns the output sum s carried on.
[[gnu::always_inline]] inline double ForwardOneByOne(TwoLayerNetwork::State& net, std::int32_t from,
                                                     std::int32_t last, double s) {
  const double x1 = net.x[1];
  const double x2 = net.x[2];
  for (std::int32_t j = from; j <= last; ++j) {
    double e = -((net.W[1][j] * x1 + net.W[0][j]) + net.W[2][j] * x2);
    portable::ExpInPlace<double, std::uint64_t>(e);
    net.h[j] = 1.0 / (e + 1.0);
    s = net.V[j] * net.h[j] + s;
  }
  return s;
}

// Ways vectors of neurons from j on, all in use, side by side: their net
// inputs for the point (x1, x2), sigmoids and terms of the output sum s,
// which it returns carried on. The sum keeps its order, one neuron after
// the other; its chain of additions runs in the shadow of the next blocks'
// exponentials.
template <class L, class B, int Ways>
[[gnu::always_inline]] inline double ForwardSideBySide(TwoLayerNetwork::State& net, std::int32_t j,
                                                       double x1, double x2, double s) {
  constexpr std::int32_t Count = sizeof(L) / sizeof(double);
  L e[Ways], v[Ways];
#pragma GCC unroll 4
  for (int u = 0; u < Ways; ++u) {
    const std::int32_t at = j + u * Count;
    L w0, w1, w2;
    Load(w0, &net.W[0][at]);
    Load(w1, &net.W[1][at]);
    Load(w2, &net.W[2][at]);
    Load(v[u], &net.V[at]);
    e[u] = -((w1 * x1 + w0) + w2 * x2);
  }
  portable::ExpSideBySide<L, B, Ways>(e);
  L out[Ways];
#pragma GCC unroll 4
  for (int u = 0; u < Ways; ++u) out[u] = 1.0 / (e[u] + 1.0);
#pragma GCC unroll 4
  for (int u = 0; u < Ways; ++u) Store(&net.h[j + u * Count], out[u]);
#pragma GCC unroll 4
  for (int u = 0; u < Ways; ++u) {
    const L terms = v[u] * out[u];
    for (std::int32_t k = 0; k < Count; ++k) s = terms[k] + s;
  }
  return s;
}

// Net inputs, their sigmoids and the output sum: two vectors of neurons at
// a time (one exponential's chain of operations alone leaves the processor
// waiting), then one, then the rest.
template <class L, class B>
[[gnu::always_inline]] inline double ForwardInBlocks(TwoLayerNetwork::State& net,
                                                     std::int32_t last) {
  constexpr std::int32_t Count = sizeof(L) / sizeof(double);
  const double x1 = net.x[1];
  const double x2 = net.x[2];
  double s = net.V[0];
  std::int32_t j = 1;
  for (; j + 2 * Count - 1 <= last; j += 2 * Count)
    s = ForwardSideBySide<L, B, 2>(net, j, x1, x2, s);
  if (j + Count - 1 <= last) {
    s = ForwardSideBySide<L, B, 1>(net, j, x1, x2, s);
    j += Count;
  }
  // The last few neurons in one more vector: its lanes do what the loop's
  // do, and only the ones in use are kept. Where the vector fits in the
  // rows, the lanes past the last neuron take the weights of neurons not in
  // use; only at the rows' end are they padded with zeros.
  if (j > last) return s;  // also every count below 1, down to INT32_MIN
  const std::int32_t rest = last - j + 1;
  L lw0, lw1, lw2, lv;
  if (j + Count <= TwoLayerNetwork::Width) {
    Load(lw0, &net.W[0][j]);
    Load(lw1, &net.W[1][j]);
    Load(lw2, &net.W[2][j]);
    Load(lv, &net.V[j]);
  } else {
    double w0[Count] = {}, w1[Count] = {}, w2[Count] = {}, v[Count] = {};
    for (std::int32_t k = 0; k < rest; ++k) {
      w0[k] = net.W[0][j + k];
      w1[k] = net.W[1][j + k];
      w2[k] = net.W[2][j + k];
      v[k] = net.V[j + k];
    }
    Load(lw0, w0);
    Load(lw1, w1);
    Load(lw2, w2);
    Load(lv, v);
  }
  double h[Count];
  L e = -((lw1 * x1 + lw0) + lw2 * x2);
  portable::ExpInPlace<L, B>(e);
  const L out = 1.0 / (e + 1.0);
  Store(h, out);
  const L terms = lv * out;
  for (std::int32_t k = 0; k < rest; ++k) {
    net.h[j + k] = h[k];
    s = terms[k] + s;
  }
  return s;
}

#if WENDOR_VECTORS
__attribute__((target("avx512f"))) double ForwardAvx512(TwoLayerNetwork::State& net,
                                                        std::int32_t last) {
  return ForwardInBlocks<Lanes8, LaneBits8>(net, last);
}
__attribute__((target("avx2"))) double ForwardAvx2(TwoLayerNetwork::State& net, std::int32_t last) {
  return ForwardInBlocks<Lanes4, LaneBits4>(net, last);
}
double ForwardSse2(TwoLayerNetwork::State& net, std::int32_t last) {
  return ForwardInBlocks<Lanes4, LaneBits4>(net, last);
}
#endif

}  // namespace

// The exponential inline rather than portable::Exp's call: the output's
// sigmoid ends every forward pass's chain of dependent operations.
double TwoLayerNetwork::Sigmoid(double z) {
  double e = -z;
  portable::ExpInPlace<double, std::uint64_t>(e);
  return 1.0 / (e + 1.0);
}

double TwoLayerNetwork::Forward() {
  const std::int32_t last = LastInUse();
  double s = 0.0;
  switch (vector_paths::InUse()) {
#if WENDOR_VECTORS
    case vector_paths::Width::Avx512: s = ForwardAvx512(s_, last); break;
    case vector_paths::Width::Avx2: s = ForwardAvx2(s_, last); break;
    case vector_paths::Width::Sse2: s = ForwardSse2(s_, last); break;
#endif
    default: s = ForwardOneByOne(s_, 1, last, s_.V[0]); break;
  }
  return Sigmoid(s);
}

namespace {

// One learning step for entries from..count-1, one at a time.
[[gnu::always_inline]] inline void BackwardOneByOne(TwoLayerNetwork::State& net, std::int32_t from,
                                                    std::int32_t count, double deltaOut) {
  const double rateDeltaOut = LearningRate * deltaOut;
  for (std::int32_t j = from; j < count; ++j) {
    const double delta = (1.0 - net.h[j]) * net.h[j] * deltaOut * net.V[j];
    net.deltaHidden[j] = delta;
    for (std::int32_t i = 0; i < 3; ++i) {
      const double before = net.Wprev[i][j];
      const double current = net.W[i][j];
      net.Wprev2[i][j] = before;
      net.Wprev[i][j] = current;
      net.W[i][j] = LearningRate * delta * net.x[i] + KeepLast * current - DropBeforeLast * before;
    }
    const double before = net.Vprev[j];
    const double current = net.V[j];
    net.Vprev2[j] = before;
    net.Vprev[j] = current;
    net.V[j] = rateDeltaOut * net.h[j] + KeepLast * current - DropBeforeLast * before;
  }
}

// The same a vector of entries at a time, the rest one by one.
// LearningRate * deltaOut * h[j] is (LearningRate * deltaOut) * h[j].
template <class L>
[[gnu::always_inline]] inline void BackwardInBlocks(TwoLayerNetwork::State& net, std::int32_t count,
                                                    double deltaOut) {
  constexpr std::int32_t Count = sizeof(L) / sizeof(double);
  const double rateDeltaOut = LearningRate * deltaOut;
  std::int32_t j = 0;
  for (; j + Count <= count; j += Count) {
    L hj, vj, vBefore;
    Load(hj, &net.h[j]);
    Load(vj, &net.V[j]);
    Load(vBefore, &net.Vprev[j]);
    const L delta = (1.0 - hj) * hj * deltaOut * vj;
    Store(&net.deltaHidden[j], delta);
    const L rateDelta = LearningRate * delta;
    for (std::int32_t i = 0; i < 3; ++i) {
      L current, before;
      Load(current, &net.W[i][j]);
      Load(before, &net.Wprev[i][j]);
      Store(&net.Wprev2[i][j], before);
      Store(&net.Wprev[i][j], current);
      Store(&net.W[i][j], rateDelta * net.x[i] + KeepLast * current - DropBeforeLast * before);
    }
    Store(&net.Vprev2[j], vBefore);
    Store(&net.Vprev[j], vj);
    Store(&net.V[j], rateDeltaOut * hj + KeepLast * vj - DropBeforeLast * vBefore);
  }
  BackwardOneByOne(net, j, count, deltaOut);
}

#if WENDOR_VECTORS
__attribute__((target("avx512f"))) void BackwardAvx512(TwoLayerNetwork::State& net,
                                                       std::int32_t count, double deltaOut) {
  BackwardInBlocks<Lanes8>(net, count, deltaOut);
}
__attribute__((target("avx2"))) void BackwardAvx2(TwoLayerNetwork::State& net, std::int32_t count,
                                                  double deltaOut) {
  BackwardInBlocks<Lanes4>(net, count, deltaOut);
}
void BackwardSse2(TwoLayerNetwork::State& net, std::int32_t count, double deltaOut) {
  BackwardInBlocks<Lanes4>(net, count, deltaOut);
}
#endif

}  // namespace

void TwoLayerNetwork::Backward(double y, double d) {
  const std::int32_t count = LastInUse() + 1;  // entries 0..N; none when N < 0
  const double deltaOut = (1.0 - y) * y * (d - y);
  // Entries do not depend on one another, so one pass does everything for
  // a block of entries: the hidden error from the output weight as it was,
  // the history shift (prev2 := prev, prev := current) and the update of
  // the three input weights and then of the output weight. The result is
  // that of whole passes in the order of the rule (all input-to-hidden
  // weights before any output weight), with one sweep over the arrays.
  switch (vector_paths::InUse()) {
#if WENDOR_VECTORS
    case vector_paths::Width::Avx512: BackwardAvx512(s_, count, deltaOut); return;
    case vector_paths::Width::Avx2: BackwardAvx2(s_, count, deltaOut); return;
    case vector_paths::Width::Sse2: BackwardSse2(s_, count, deltaOut); return;
#endif
    default: BackwardOneByOne(s_, 0, count, deltaOut); return;
  }
}

void TwoLayerNetwork::InitWeights(RandomSource& random) {
  // All entries, not only those in use: a neuron switched on later without a
  // reset starts from no history.
  for (Row& row : s_.Wprev) row.fill(0.0);
  s_.Vprev.fill(0.0);

  s_.x[0] = 1.0;
  s_.h[0] = 1.0;

  const std::int32_t last = LastInUse();
  for (std::int32_t j = 0; j <= last; ++j) {
    s_.W[0][j] = random.Uniform() - 0.5;
    s_.W[1][j] = random.Uniform() - 0.5;
    s_.W[2][j] = random.Uniform() - 0.5;
    s_.V[j] = random.Uniform() - 0.5;
  }
}
