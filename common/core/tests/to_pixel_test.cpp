#include "common/core/to_pixel.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>

#include "common/core/fp_error.h"

namespace {

struct RoundCase {
  long double value;
  std::int32_t expected;
};

TEST(RoundToEven, TiesGoToTheEvenNeighbour) {
  const RoundCase cases[] = {
      {2.5L, 2},
      {3.5L, 4},
      {-2.5L, -2},
      {-3.5L, -4},
      {0.5L, 0},
      {-0.5L, 0},
      {1.5L, 2},
      {149.5L, 150},
      {150.5L, 150},
      {2.4999L, 2},
      {2.5001L, 3},
      {-2.6L, -3},
      {7.0L, 7},
      {0.0L, 0},
      {2147483647.0L, 2147483647},
      {2147483647.4L, 2147483647},
      {-2147483648.0L, -2147483648},
      {-2147483648.5L, -2147483648},
  };
  for (const RoundCase& c : cases) {
    EXPECT_EQ(RoundToEven(c.value), c.expected) << static_cast<double>(c.value);
  }
}

TEST(RoundToEven, ThrowsBeyondTheIntegerRangeAndForNaN) {
  const long double cases[] = {
      2147483647.5L,  // a tie that goes up to 2^31
      2147483648.0L,
      -2147483648.6L,
      -2147483649.0L,
      1e30L,
      -1e30L,
      std::numeric_limits<long double>::infinity(),
      -std::numeric_limits<long double>::infinity(),
      std::numeric_limits<long double>::quiet_NaN(),
  };
  for (const long double value : cases) {
    EXPECT_THROW(RoundToEven(value), FloatingPointError) << static_cast<double>(value);
  }
}

TEST(RoundToEven, FailureCarriesTheInvalidOperationText) {
  try {
    RoundToEven(std::numeric_limits<long double>::quiet_NaN());
    FAIL() << "no exception";
  } catch (const FloatingPointError& e) {
    EXPECT_STREQ(e.what(), fp_text::Invalid);
  }
}

struct PixelCase {
  double scale;
  double u;
  std::int32_t expected;
};

TEST(ToPixel, MapsModelCoordinatesAroundTheCentre) {
  const PixelCase cases[] = {
      {100, 0.0, 150},
      // The double nearest 0.005 lies just above it: the exact product is
      // above 0.5, whereas a product first rounded to double would tie to 150.
      {100, 0.005, 151},
      {100, -0.005, 149},
      {100, 0.125, 162},  // exactly 12.5, a tie down to 12
      {100, 0.375, 188},  // exactly 37.5, a tie up to 38
      {100, -0.125, 138},
      {300, -0.5, 0},
      {300, 0.5, 300},
      {300, 0.25, 225},
      {35, 4.0, 290},
      {35, -4.0, 10},
      {37.5, 0.4, 165},  // a grid offset of 15
      {1, 149.5, 300},   // 149.5 ties to 150
      {1, 150.5, 300},   // 150.5 ties to 150
  };
  for (const PixelCase& c : cases) {
    EXPECT_EQ(ToPixel(c.scale, c.u), c.expected) << c.scale << " * " << c.u;
  }
}

TEST(ToPixel, ReachesTheIntegerLimitsWithoutOverflow) {
  EXPECT_EQ(ToPixel(1, 2147483647.0 - 150), 2147483647);
  EXPECT_EQ(ToPixel(1, -2147483648.0), -2147483648 + 150);
  // The pixel fits although the offset alone does not.
  EXPECT_EQ(ToPixel(1, -2147483648.0 - 150), -2147483648);
  EXPECT_EQ(ToPixel(300, -7158278.82), -2147483496);
}

// The same rule without the failure: nothing where ToPixel fails.
TEST(ToPixel, IfFitsGivesThePixelOrNothing) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  const PixelCase fitting[] = {
      {100, 0.005, 151},
      {300, -0.5, 0},
      {1, 2147483647.0 - 150, 2147483647},
      {1, -2147483648.0 - 150, -2147483647 - 1},
      {300, 7158278.32, 2147483646},
  };
  for (const PixelCase& c : fitting) {
    EXPECT_EQ(ToPixelIfFits(c.scale, c.u), std::optional<std::int32_t>(c.expected)) << c.u;
  }
  const PixelCase outside[] = {
      {1, 2147483647.0 - 149, 0},
      {1, -2147483648.0 - 151, 0},
      {300, 7158278.33, 0},
      {300, -7158279.33, 0},
      {300, 1e299, 0},
      {300, -1e308, 0},
      {300, inf, 0},
      {300, nan, 0},
      {0, inf, 0},
  };
  for (const PixelCase& c : outside) {
    EXPECT_EQ(ToPixelIfFits(c.scale, c.u), std::nullopt) << c.u;
    EXPECT_THROW(ToPixel(c.scale, c.u), FloatingPointError) << c.u;
  }
}

TEST(ToPixel, ThrowsWhenThePixelDoesNotFitAnInteger) {
  const PixelCase cases[] = {
      {1, 2147483647.0 - 149, 0},  // the offset fits, 150 + offset does not
      {300, 1e7, 0},
      {300, -1e7, 0},
      {1e300, 1e300, 0},  // the extended product is finite but huge
      {300, std::numeric_limits<double>::infinity(), 0},
      {300, std::numeric_limits<double>::quiet_NaN(), 0},
      {std::numeric_limits<double>::quiet_NaN(), 0.5, 0},
      {0, std::numeric_limits<double>::infinity(), 0},  // 0 * inf is NaN
  };
  for (const PixelCase& c : cases) {
    EXPECT_THROW(ToPixel(c.scale, c.u), FloatingPointError) << c.scale << " * " << c.u;
  }
}

}  // namespace
