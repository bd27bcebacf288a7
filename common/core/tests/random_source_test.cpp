#include "common/core/random_source.h"

#include "common/core/mersenne64.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <limits>
#include <random>
#include <vector>

namespace {

constexpr std::uint64_t kSeed = 20240613;

TEST(ClockRandomTest, UniformStaysInTheHalfOpenUnitInterval) {
  ClockRandom random;
  random.Seed(kSeed);
  double lowest = 1.0;
  double highest = 0.0;
  for (int i = 0; i < 2'000'000; ++i) {
    const double u = random.Uniform();
    ASSERT_GE(u, 0.0);
    ASSERT_LT(u, 1.0);
    lowest = std::min(lowest, u);
    highest = std::max(highest, u);
  }
  // The draws do reach towards both ends.
  EXPECT_LT(lowest, 1e-5);
  EXPECT_GT(highest, 1.0 - 1e-5);
}

TEST(ClockRandomTest, UniformIsRoughlyFlat) {
  ClockRandom random;
  random.Seed(kSeed);
  constexpr int kDraws = 200'000;
  std::array<int, 10> counts{};
  double sum = 0.0;
  for (int i = 0; i < kDraws; ++i) {
    const double u = random.Uniform();
    sum += u;
    ++counts[static_cast<std::size_t>(u * 10.0)];
  }
  // Each bucket expects 20000 with a spread of about 134: a 5 % band is
  // far outside chance and still catches a skewed generator.
  for (const int count : counts) {
    EXPECT_NEAR(count, kDraws / 10, kDraws / 200);
  }
  EXPECT_NEAR(sum / kDraws, 0.5, 0.005);
}

TEST(ClockRandomTest, BelowStaysInRangeAndHitsEveryValue) {
  ClockRandom random;
  random.Seed(kSeed);
  for (const std::int32_t n : {2, 3, 7, 10, 32, 100}) {
    std::vector<int> counts(static_cast<std::size_t>(n), 0);
    for (int i = 0; i < 200 * n; ++i) {
      const std::int32_t k = random.Below(n);
      ASSERT_GE(k, 0) << "n = " << n;
      ASSERT_LT(k, n) << "n = " << n;
      ++counts[static_cast<std::size_t>(k)];
    }
    for (std::int32_t k = 0; k < n; ++k) {
      EXPECT_GT(counts[static_cast<std::size_t>(k)], 0) << "n = " << n << ", value " << k;
    }
  }
}

TEST(ClockRandomTest, BelowLargeRangeStaysInRange) {
  ClockRandom random;
  random.Seed(kSeed);
  const std::int32_t largest = std::numeric_limits<std::int32_t>::max();
  const std::int32_t colours = 3276788;
  bool upperHalf = false;
  for (int i = 0; i < 10'000; ++i) {
    const std::int32_t k = random.Below(largest);
    ASSERT_GE(k, 0);
    ASSERT_LT(k, largest);
    upperHalf = upperHalf || k > largest / 2;
    const std::int32_t colour = random.Below(colours);
    ASSERT_GE(colour, 0);
    ASSERT_LT(colour, colours);
  }
  EXPECT_TRUE(upperHalf);
}

TEST(ClockRandomTest, BelowIsRoughlyFlat) {
  ClockRandom random;
  random.Seed(kSeed);
  constexpr int kDraws = 300'000;
  std::array<int, 3> counts{};
  for (int i = 0; i < kDraws; ++i) ++counts[static_cast<std::size_t>(random.Below(3))];
  // Expected 100000 each, spread about 258.
  for (const int count : counts) EXPECT_NEAR(count, kDraws / 3, kDraws / 100);
}

TEST(ClockRandomTest, BelowOneOrLessIsZero) {
  ClockRandom random;
  random.Seed(kSeed);
  for (int i = 0; i < 100; ++i) {
    EXPECT_EQ(random.Below(1), 0);
    EXPECT_EQ(random.Below(0), 0);
    EXPECT_EQ(random.Below(-5), 0);
    EXPECT_EQ(random.Below(std::numeric_limits<std::int32_t>::min()), 0);
  }
}

std::vector<double> Draws(ClockRandom& random, int count) {
  std::vector<double> draws;
  for (int i = 0; i < count; ++i) draws.push_back(random.Uniform());
  return draws;
}

TEST(ClockRandomTest, SeedRepeatsAndClockSeedingDoesNot) {
  ClockRandom first;
  ClockRandom second;
  first.Seed(kSeed);
  second.Seed(kSeed);
  const std::vector<double> seeded = Draws(first, 8);
  EXPECT_EQ(Draws(second, 8), seeded);

  second.SeedFromClock();
  const std::vector<double> fromClock = Draws(second, 8);
  EXPECT_NE(fromClock, seeded);
  // Two resets in quick succession still start different sequences.
  second.SeedFromClock();
  EXPECT_NE(Draws(second, 8), fromClock);
}

// A fixed seed makes every clock seeding start the same sequence, the one
// that seed gives; without it the clock still decides.
TEST(ClockRandomTest, FixedSeedReplacesTheClock) {
  ClockRandom reference;
  reference.Seed(kSeed);
  const std::vector<double> expected = Draws(reference, 8);

  ClockRandom fixed;
  fixed.FixSeed(kSeed);
  fixed.SeedFromClock();
  EXPECT_EQ(Draws(fixed, 8), expected);
  Draws(fixed, 100);
  fixed.SeedFromClock();
  EXPECT_EQ(Draws(fixed, 8), expected);

  ClockRandom other;
  other.FixSeed(kSeed + 1);
  other.SeedFromClock();
  EXPECT_NE(Draws(other, 8), expected);

  // The extreme seeds are seeds like any other.
  ClockRandom top;
  top.FixSeed(std::numeric_limits<std::uint64_t>::max());
  top.SeedFromClock();
  const std::vector<double> fromTop = Draws(top, 8);
  top.SeedFromClock();
  EXPECT_EQ(Draws(top, 8), fromTop);
}

}  // namespace

namespace {

// The program's own twister draws what the standard library's does, across
// several blocks, for seeds at the edges; and a state taken mid-block and
// put back in another engine goes on with the same draws.
TEST(Mersenne64Test, DrawsAsTheStandardTwisterAndResumesFromItsState) {
  for (const std::uint64_t seed : {std::uint64_t{0}, std::uint64_t{1}, std::uint64_t{5489}, kSeed,
                                   std::numeric_limits<std::uint64_t>::max()}) {
    Mersenne64 own(seed);
    std::mt19937_64 standard(seed);
    for (int i = 0; i < 1000; ++i) ASSERT_EQ(own(), standard()) << seed << " draw " << i;
    Mersenne64 resumed(seed + 1);
    resumed.Restore(own.Values());
    for (int i = 0; i < 700; ++i) ASSERT_EQ(resumed(), standard()) << seed << " resumed " << i;
  }
}

}  // namespace
