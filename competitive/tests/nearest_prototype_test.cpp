// The winner search sorts out the far prototypes in double arithmetic and
// measures only the near ones by the extended rule: it must pick the same
// winner with the same distance as measuring every prototype by the rule.

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <vector>

#include "competitive/core/nearest_prototype.h"

namespace {

struct Layout {
  double px, py;
  std::vector<double> wx, wy;
};

Nearest ByRuleAlone(const Layout& l) {
  Nearest nearest{0, 1e38};
  for (std::size_t i = 0; i < l.wx.size(); ++i) {
    const double d = SquaredDistance(l.px, l.py, l.wx[i], l.wy[i]);
    if (nearest.squaredDistance >= d) nearest = {static_cast<std::int32_t>(i + 1), d};
  }
  return nearest;
}

// The nearest by plain double sums: what the search would pick without the
// rule.
std::int32_t ByDoublesAlone(const Layout& l) {
  double best = 1e38;
  std::int32_t winner = 0;
  for (std::size_t i = 0; i < l.wx.size(); ++i) {
    const double dx = l.px - l.wx[i], dy = l.py - l.wy[i];
    if (best >= dx * dx + dy * dy) {
      best = dx * dx + dy * dy;
      winner = static_cast<std::int32_t>(i + 1);
    }
  }
  return winner;
}

// Prototypes at nearly one distance from the sample: pairs mirrored through
// it and nudged by a few units in the last place, duplicates, and others
// further off, all offsets scaled by `scale`.
Layout NearTies(std::mt19937_64& engine, double scale, int count) {
  std::uniform_real_distribution<double> unit(-1.0, 1.0);
  std::uniform_int_distribution<int> nudge(-3, 3);
  const auto nudged = [&](double v) {
    for (int n = nudge(engine); n != 0; n += n > 0 ? -1 : 1)
      v = std::nextafter(v, n > 0 ? HUGE_VAL : -HUGE_VAL);
    return v;
  };
  // Tiny offsets need a sample as tiny, or they vanish in its last place.
  const double reach = scale < 1e-3 ? scale : 1.5;
  Layout l{unit(engine) * reach, unit(engine) * reach, {}, {}};
  const double ox = unit(engine) * scale, oy = unit(engine) * scale;
  for (int i = 0; i < count; ++i) {
    switch (i % 4) {
      case 0:  // the offset itself
        l.wx.push_back(nudged(l.px + ox));
        l.wy.push_back(nudged(l.py + oy));
        break;
      case 1:  // mirrored through the sample
        l.wx.push_back(nudged(l.px - ox));
        l.wy.push_back(nudged(l.py - oy));
        break;
      case 2:  // turned a quarter
        l.wx.push_back(nudged(l.px - oy));
        l.wy.push_back(nudged(l.py + ox));
        break;
      default:  // a duplicate of the one before, or further off
        l.wx.push_back(i % 8 == 3 ? l.wx.back() : l.px + unit(engine) * 2 * scale);
        l.wy.push_back(i % 8 == 3 ? l.wy.back() : l.py + unit(engine) * 2 * scale);
    }
  }
  return l;
}

void ExpectSame(const Layout& l) {
  const Nearest want = ByRuleAlone(l);
  const Nearest got =
      NearestPrototype(l.px, l.py, l.wx.data(), l.wy.data(), static_cast<int>(l.wx.size()));
  ASSERT_EQ(got.winner, want.winner);
  // Bit for bit: a NaN never comes back, 1e38 when there is no winner.
  ASSERT_EQ(std::bit_cast<std::uint64_t>(got.squaredDistance),
            std::bit_cast<std::uint64_t>(want.squaredDistance));
}

// At the scales of the sample square and far beyond it: squares that lose
// their bits as doubles (3e-162, a few units of the least subnormal), that underflow (1e-170), that
// leave the trusted range above (1e16) and that pass the search's ceiling (1e20).
TEST(NearestPrototype, PicksWhatTheRuleAlonePicksAtEveryScale) {
  std::mt19937_64 engine(7);
  int roughWouldMiss = 0;
  for (const double scale : {1.0, 1e-3, 1e-8, 1e-150, 3e-162, 1e-170, 1e16, 1e20}) {
    SCOPED_TRACE(scale);
    for (int trial = 0; trial < 3000; ++trial) {
      const Layout l = NearTies(engine, scale, 2 + trial % 31);
      ExpectSame(l);
      roughWouldMiss += ByDoublesAlone(l) != ByRuleAlone(l).winner;
    }
  }
  // The fixture holds layouts where the double sums alone pick another
  // prototype, so the rule's part of the search is exercised.
  EXPECT_GT(roughWouldMiss, 100);
}

TEST(NearestPrototype, KeepsTheRulesOwnOutcomesForOddPrototypes) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  const Layout cases[] = {
      {0.5, 0.5, {0.5, 0.5}, {0.5, 0.5}},             // the sample on two prototypes: the later
      {0.0, 0.0, {nan, 0.25, nan}, {0.0, 0.5, 1.0}},  // a NaN never wins
      {0.0, 0.0, {nan, nan}, {0.0, 0.0}},             // nor does anything, then
      {0.0, 0.0, {inf, 1.0}, {0.0, -inf}},            // infinitely far
      {0.0, 0.0, {1e19, -2e19}, {0.0, 0.0}},          // beyond 1e38 squared: no winner
      {1.0, -1.0, {1.0 + 0x1p-52, 1.0 - 0x1p-53}, {-1.0, -1.0}},
  };
  for (const Layout& l : cases) {
    SCOPED_TRACE(l.wx[0]);
    ExpectSame(l);
  }
}

}  // namespace
