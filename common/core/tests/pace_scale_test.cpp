#include "common/core/pace_scale.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

TEST(PaceScaleTest, PositionsSpanOneToAThousandLogarithmically) {
  struct Case {
    int position;
    int pace;
  };
  for (const Case c : {Case{0, 1}, Case{100, 10}, Case{150, 32}, Case{200, 100}, Case{300, 1000},
                       Case{-5, 1}, Case{301, 1000}, Case{30, 2}})
    EXPECT_EQ(pace::FromPosition(c.position), c.pace) << c.position;
  for (int position = 1; position <= pace::LastPosition; ++position) {
    // Never slower than the position before; a decade up is ten times as fast.
    EXPECT_GE(pace::FromPosition(position), pace::FromPosition(position - 1));
    const double exact = std::pow(10.0, position / 100.0);
    // Far from a half, so that the rounding is the same in every libm.
    EXPECT_GT(std::fabs(exact - std::floor(exact) - 0.5), 1e-9) << position;
  }
}

TEST(PaceScaleTest, PaceGoesBackToItsPositionAndReadsInPolish) {
  for (const int samples : {1, 10, 100, 1000}) {
    EXPECT_EQ(pace::FromPosition(pace::ToPosition(samples)), samples);
  }
  EXPECT_EQ(pace::ToPosition(0), 0);
  EXPECT_EQ(pace::ToPosition(5000), pace::LastPosition);
  EXPECT_EQ(pace::Text(1), "1 próbka/s");
  EXPECT_EQ(pace::Text(3), "3 próbki/s");
  EXPECT_EQ(pace::Text(1000), "1000 próbek/s");
}

}  // namespace
