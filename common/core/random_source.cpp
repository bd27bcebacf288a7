#include "common/core/random_source.h"

#include <chrono>
#include <limits>

ClockRandom::ClockRandom() { SeedFromClock(); }

double ClockRandom::Uniform() {
  // The top 53 bits give every double of [0, 1) on a grid of 2^-53; the
  // largest is 1 - 2^-53, so 1.0 never comes out.
  return static_cast<double>(engine_() >> 11) * 0x1.0p-53;
}

std::int32_t ClockRandom::Below(std::int32_t n) {
  if (n <= 1) return 0;
  const auto range = static_cast<std::uint64_t>(n);
  // Reject the incomplete last block of the 64-bit range so that every
  // remainder is equally likely.
  const std::uint64_t limit =
      std::numeric_limits<std::uint64_t>::max() - std::numeric_limits<std::uint64_t>::max() % range;
  std::uint64_t draw = engine_();
  while (draw >= limit) draw = engine_();
  return static_cast<std::int32_t>(draw % range);
}

void ClockRandom::SeedFromClock() {
  if (fixedSeed_) {
    Seed(*fixedSeed_);
    return;
  }
  const auto wall = std::chrono::system_clock::now().time_since_epoch().count();
  const auto tick = std::chrono::steady_clock::now().time_since_epoch().count();
  Seed(static_cast<std::uint64_t>(wall) ^ (static_cast<std::uint64_t>(tick) << 21));
}

void ClockRandom::Seed(std::uint64_t seed) { engine_.Seed(seed); }

void ClockRandom::FixSeed(std::uint64_t seed) { fixedSeed_ = seed; }
