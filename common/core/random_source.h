#pragma once

#include <cstdint>
#include <random>

// The program's one uniform generator.
class RandomSource {
 public:
  virtual ~RandomSource() = default;
  // A real in [0, 1); never 1.0.
  virtual double Uniform() = 0;
  // An unbiased integer in 0 .. n - 1; 0 when n is 1 or less.
  virtual std::int32_t Below(std::int32_t n) = 0;
  // Starts a new sequence from the time of day.
  virtual void SeedFromClock() = 0;
};

class ClockRandom final : public RandomSource {
 public:
  ClockRandom();
  double Uniform() override;
  std::int32_t Below(std::int32_t n) override;
  void SeedFromClock() override;
  void Seed(std::uint64_t seed);

 private:
  std::mt19937_64 engine_;
};
