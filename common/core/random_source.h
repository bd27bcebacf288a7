#pragma once

#include <cstdint>
#include <optional>

#include "common/core/mersenne64.h"

// The program's one uniform generator.
class RandomSource {
 public:
  virtual ~RandomSource() = default;
  // A real in [0, 1); never 1.0.
  virtual double Uniform() = 0;
  // An unbiased integer in 0 .. n - 1; 0 when n is 1 or less.
  virtual std::int32_t Below(std::int32_t n) = 0;
  // Starts a new sequence from the time of day (or from the seed the
  // program was started with, where it was given one).
  virtual void SeedFromClock() = 0;
  // The seed every SeedFromClock starts from, where the program was given one.
  virtual std::optional<std::uint64_t> FixedSeed() const { return std::nullopt; }
};

class ClockRandom final : public RandomSource {
 public:
  ClockRandom();
  double Uniform() override;
  std::int32_t Below(std::int32_t n) override;
  void SeedFromClock() override;
  void Seed(std::uint64_t seed);
  // From now on every SeedFromClock starts from `seed` instead of the time
  // of day, so the same actions give the same draws.
  void FixSeed(std::uint64_t seed);
  std::optional<std::uint64_t> FixedSeed() const override { return fixedSeed_; }

  // The full state, and putting it back, so that a saved session draws on
  // where it stopped.
  const Mersenne64::State& Engine() const { return engine_.Values(); }
  void Restore(const Mersenne64::State& engine, std::optional<std::uint64_t> fixedSeed) {
    engine_.Restore(engine);
    fixedSeed_ = fixedSeed;
  }

 private:
  Mersenne64 engine_;
  std::optional<std::uint64_t> fixedSeed_;
};
