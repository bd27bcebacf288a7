#include <gtest/gtest.h>

#include <cstdio>
#include <utility>

#include "common/core/safe_colours.h"
#include "common/core/testing/colour_vision.h"
#include "common/core/testing/fakes.h"
#include "common/core/testing/picture_colours.h"
#include "common/core/to_pixel.h"
#include "perceptron/core/perceptron_trainer.h"
#include "perceptron/tests/tarsil_rig.h"

namespace {

// A seeded session as the program runs it, the safe look on from the start.
struct SafeTarsil : TarsilRigWith<ClockRandom> {
  explicit SafeTarsil(bool safe, const char* epochSize = "101") : RigWith(ClockRandom{}) {
    random.FixSeed(7);
    trainer.SetSafeColours(safe);
    epochField.SetText(epochSize);
    rateField.SetText("0.1");
    trainer.InitNet();
  }
};

TEST(TarsilSafeColours, TheTwoClassesStayApartForEveryDichromat) {
  SafeTarsil tarsil(true);
  for (int run = 0; run < 3; ++run) tarsil.trainer.Train();
  // The markers outnumber the decision lines' pixels: the two commonest
  // colours on the plot are the classes'.
  const auto found = CommonestColours(tarsil.plot);
  ASSERT_GE(found.size(), 2u);
  const Colour a = found[0].first;
  const Colour b = found[1].first;
  EXPECT_TRUE((a == safe_colours::ClassA && b == safe_colours::ClassB) ||
              (a == safe_colours::ClassB && b == safe_colours::ClassA));
  for (const vision::Eye eye : vision::Dichromacies) {
    const double distance = vision::Distance(a, b, eye);
    EXPECT_GE(distance, 20.0) << vision::EyeName(eye);
    std::printf("Tarsil classes, %s: %.1f\n", vision::EyeName(eye), distance);
  }
}

TEST(TarsilSafeColours, ClassBIsASquareAndClassAStaysACircle) {
  for (const bool safe : {false, true}) {
    SafeTarsil tarsil(safe, "1");
    // An even count: the run's one sample is of class B.
    tarsil.trainer.SetSampleCounter(2);
    tarsil.trainer.Train();
    const std::int32_t cx = ToPixel(300, tarsil.trainer.x()[1]);
    const std::int32_t cy = ToPixel(300, tarsil.trainer.x()[2]);
    // A square's corners are inked; a circle leaves them white. Both are
    // centred half a pixel up and left of (cx, cy).
    const Colour ink = safe ? safe_colours::ClassB : colours::Green;
    for (const auto& [dx, dy] : {std::pair{-7, -7}, {6, -7}, {-7, 6}, {6, 6}}) {
      EXPECT_EQ(tarsil.plot.Pixel(cx + dx, cy + dy), safe ? ink : colours::White)
          << safe << dx << dy;
    }
    EXPECT_EQ(tarsil.plot.Pixel(cx - 1, cy - 7), ink) << safe;
    EXPECT_EQ(tarsil.plot.Pixel(cx - 1, cy - 1), colours::White);
  }
}

}  // namespace
