#pragma once

#include <array>
#include <cstdint>

#include "common/core/random_source.h"

// Two inputs, one layer of N sigmoid neurons, one sigmoid output, taught one
// sample at a time by gradient descent (rate 0.3) with momentum (0.7).
// Index 0 of every per-neuron array is the bias unit; 1..N are the neurons
// in use. Lives as long as the program; nothing is allocated after start-up.
//
// Entries above N are never written and never reach a result (a vector
// loop may compute lanes for them and drop them), so neurons above a
// smaller N keep their weights until N grows again. N itself may hold any integer (the
// run clamps what the user types), but no operation ever goes past
// MaxHidden: a larger N works as MaxHidden.
class TwoLayerNetwork {
 public:
  static constexpr std::int32_t MaxHidden = 256;
  static constexpr std::int32_t Width = MaxHidden + 1;

  // One entry per neuron, the bias unit first. Each row starts on a cache
  // line so that the wide loads of the per-neuron loops do not straddle two.
  struct alignas(64) Row : std::array<double, Width> {};
  using Rows = std::array<Row, 3>;  // one row per input, the bias input first

  // Every value the network holds. Index 0 of each array is the bias unit.
  struct State {
    std::int32_t N = 6;
    std::array<double, 3> x{};
    Row h{};
    Rows W{};
    Row V{};
    Rows Wprev{};
    Rows Wprev2{};
    Row Vprev{};
    Row Vprev2{};
    Row deltaHidden{};  // scratch of one Backward
  };

  TwoLayerNetwork() = default;
  // A network that starts from given values, e.g. another's with a few
  // changed, so that a case can begin from a known network.
  explicit TwoLayerNetwork(const State& values) : s_(values) {}

  static double Sigmoid(double z);

  // The output for the point in x[1], x[2]; writes h[1..N].
  double Forward();
  // One learning step with the output y of the latest Forward and target d;
  // x and h must be as that Forward left them.
  void Backward(double y, double d);
  // The network's part of the reset: zeroes the previous-weight copies
  // (all entries), sets the bias units and draws fresh weights in
  // [-0.5, 0.5) for neurons 0..N.
  void InitWeights(RandomSource& random);

  void SetNeuronCount(std::int32_t n) { s_.N = n; }
  // The point the next Forward sees.
  void SetInputs(double x1, double x2) {
    s_.x[1] = x1;
    s_.x[2] = x2;
  }

  std::int32_t N() const { return s_.N; }
  const std::array<double, 3>& x() const { return s_.x; }
  const Row& h() const { return s_.h; }
  const Rows& W() const { return s_.W; }
  const Row& V() const { return s_.V; }
  const Rows& Wprev() const { return s_.Wprev; }
  const Rows& Wprev2() const { return s_.Wprev2; }
  const Row& Vprev() const { return s_.Vprev; }
  const Row& Vprev2() const { return s_.Vprev2; }
  const Row& deltaHidden() const { return s_.deltaHidden; }
  const State& Values() const { return s_; }

  // The last neuron index an operation touches: N, but never past MaxHidden.
  std::int32_t LastInUse() const { return s_.N < MaxHidden ? s_.N : MaxHidden; }

 private:
  State s_;
};
