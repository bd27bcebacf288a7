#include "common/core/extended_difference.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>

namespace {

double ByExtended(double a, double b) {
  return static_cast<double>(static_cast<Extended>(a) - static_cast<Extended>(b));
}

void ExpectSameBits(double a, double b) {
  ASSERT_EQ(std::bit_cast<std::uint64_t>(extended::RoundedDifference(a, b)),
            std::bit_cast<std::uint64_t>(ByExtended(a, b)))
      << std::hexfloat << a << " - " << b;
}

// Operands at every distance of their binades, 0 to 80 places apart, with
// random and with sparse significands (a lone bit far below the leading
// one is what makes the extended format round on a double's midpoint).
TEST(ExtendedDifference, GivesTheExtendedSubtractionsBitsAtEveryDistance) {
  std::mt19937_64 engine(3);
  std::uniform_int_distribution<int> places(0, 80), scale(-20, 20), lone(0, 63);
  int roundedTwice = 0;
  for (int i = 0; i < 400000; ++i) {
    const double a = std::ldexp(static_cast<double>(engine() >> 11) + 0x1p52, scale(engine) - 52);
    double b = std::ldexp(static_cast<double>(engine() >> 11) + 0x1p52,
                          std::ilogb(a) - places(engine) - 52);
    if (i % 2 == 1) {  // a midpoint of a's doubles, nudged by a lone bit
      b = std::ldexp(1.0, std::ilogb(a) - 53) + std::ldexp(1.0, std::ilogb(a) - 53 - lone(engine));
    }
    if (i % 3 == 2) b = -b;
    ExpectSameBits(a, b);
    ExpectSameBits(b, a);
    roundedTwice += (a - b) != ByExtended(a, b);
  }
  // The fixture holds differences where the extended format's two roundings
  // part from the double's one, so the shortcut's check is exercised.
  EXPECT_GT(roundedTwice, 1000);
}

TEST(ExtendedDifference, KeepsTheExtendedResultForOddOperands) {
  const double inf = std::numeric_limits<double>::infinity();
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double tiny = std::numeric_limits<double>::denorm_min();
  const double cases[][2] = {
      {0.0, 0.0},
      {-0.0, 0.0},
      {0.0, -0.0},
      {1.0, 1.0},
      {inf, 1.0},
      {1.0, inf},
      {inf, inf},
      {nan, 1.0},
      {tiny, -tiny},
      {0x1p-1022, tiny},
      {0x1p-1000, 0x1p-1070},
      {1e308, -1e308},
      {0x1p950, 0x1p880},
      {0x1p-950, -0x1p-1010},
  };
  for (const auto& c : cases) {
    const double got = extended::RoundedDifference(c[0], c[1]);
    const double want = ByExtended(c[0], c[1]);
    if (std::isnan(want)) {
      EXPECT_TRUE(std::isnan(got)) << c[0] << " - " << c[1];
    } else {
      ExpectSameBits(c[0], c[1]);
    }
  }
}

}  // namespace
