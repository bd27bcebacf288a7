#include <gtest/gtest.h>

#include <cstdio>

#include "common/core/safe_colours.h"
#include "common/core/testing/colour_vision.h"
#include "common/core/testing/fakes.h"
#include "common/core/testing/picture_colours.h"
#include "multilayer/core/backprop_run.h"
#include "multilayer/tests/wendor_rig.h"

namespace {

// A seeded session as the program runs it, with the safe look switched on.
struct SafeWendor : WendorRigWith<ClockRandom> {
  explicit SafeWendor(bool safe) : RigWith(ClockRandom{}) {
    random.FixSeed(7);
    run.InitNet();
    run.SetSafeColours(safe);
  }
};

TEST(WendorSafeColours, TheTwoClassesStayApartOnBothPanelsForEveryDichromat) {
  SafeWendor wendor(true);
  for (int i = 0; i < 3; ++i) wendor.run.Train();
  for (const PlotPanel* panel : {&wendor.imgL, &wendor.imgR}) {
    const auto found = CommonestColours(*panel);
    // Only the two class colours are drawn.
    ASSERT_EQ(found.size(), 2u);
    for (const vision::Eye eye : vision::Dichromacies) {
      const double distance = vision::Distance(found[0].first, found[1].first, eye);
      EXPECT_GE(distance, 20.0) << vision::EyeName(eye);
      std::printf("Wendor classes, %s: %.1f\n", vision::EyeName(eye), distance);
    }
  }
}

TEST(WendorSafeColours, EveryMapCellShowsItsClassByShape) {
  SafeWendor wendor(true);
  wendor.run.Train();
  int squares = 0;
  int circles = 0;
  for (int a = -9; a <= 9; ++a) {
    for (int b = -9; b <= 9; ++b) {
      // The corner of a cell's box: inked by a square, white beside a circle.
      const std::int32_t x = 144 + 15 * b;
      const std::int32_t y = 144 + 15 * a;
      const Colour top = wendor.imgR.Pixel(x + 6, y);
      const Colour corner = wendor.imgR.Pixel(x, y);
      if (top == safe_colours::ClassB) {
        EXPECT_EQ(corner, safe_colours::ClassB) << a << "," << b;
        ++squares;
      } else {
        EXPECT_EQ(top, safe_colours::ClassA) << a << "," << b;
        EXPECT_EQ(corner, colours::White) << a << "," << b;
        ++circles;
      }
    }
  }
  // The map has learned both classes by now.
  EXPECT_GT(squares, 0);
  EXPECT_GT(circles, 0);
}

TEST(WendorSafeColours, ClassBCrossesStandUpright) {
  for (const bool safe : {false, true}) {
    SafeWendor wendor(safe);
    wendor.run.DrawCross(0, 0, 'A');
    wendor.run.DrawCross(20, 0, 'B');
    // The diagonal cross fills its corner; the upright one leaves it white
    // and reaches a pixel further along its arms.
    EXPECT_NE(wendor.imgL.Pixel(148, 148), colours::White);
    EXPECT_EQ(wendor.imgL.Pixel(168, 148) == colours::White, safe) << safe;
    EXPECT_EQ(wendor.imgL.Pixel(170, 147) == colours::White, !safe) << safe;
  }
}

}  // namespace
