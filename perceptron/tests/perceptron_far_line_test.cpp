// Decision lines of nearly vertical units, whose end rows lie far outside
// the plot: drawn as their rows say while the rows fit a 32-bit coordinate,
// and where the true line runs when they do not.

#include <array>
#include <cmath>
#include <cstdint>
#include <optional>

#include "common/core/to_pixel.h"
#include "perceptron/tests/trainer_fixture.h"

namespace {

using Weights = std::array<double, 3>;
using Extended = long double;

constexpr Colour kLine = 0x0A0B0C;

// The ends of the unit's boundary at h = -0.5 and h = +0.5, each expression
// formed in extended precision and stored as a double.
struct LineEnds {
  double left;
  double right;
};
LineEnds EndsOf(const Weights& w) {
  const Extended slope = -static_cast<Extended>(w[1]) / w[2];
  const Extended offset = static_cast<Extended>(w[0]) * 1.0 / w[2];
  return {static_cast<double>(slope * -0.5L - offset), static_cast<double>(slope * 0.5L - offset)};
}

class FarLineTest : public TrainerTest {
 protected:
  // A run without samples: only the report and the decision line.
  void DrawLineOf(Weights w) {
    Reset();
    epochField.SetText("-3");
    trainer.SetWeights(w);
    random.integers = {static_cast<std::int32_t>(kLine)};
    ASSERT_NO_THROW(trainer.Train());
  }
};

// Ends between 1e6 and about 7e6 data units: far beyond the plot, yet their
// rows fit 32 bits. The line is exactly the one that MoveToEx and LineTo
// draw from the plain rows, pixel for pixel; sliding such ends along the
// line moves the steep line by a pixel in some of these.
TEST_F(FarLineTest, EndsWhoseRowsFitAreDrawnAtThoseRows) {
  const Weights cases[] = {
      {-0x1.72d58004be738p-5, 0x1.f5969dee2035ep-2, 0x1.95992903b9d69p-23},
      {0x1.b374ef297962p-6, 0x1.90e6d97ffdacp-2, -0x1.1fba4f304883p-24},
      {0x1.3f8e282e4f04p-7, -0x1.54d17d99f3898p-4, 0x1.1168367801b1cp-26},
      {0x1.eee58eb477598p-4, 0x1.df5ddb29ef3d2p-2, -0x1.3d11a53426ba3p-23},
      {-0x1.87b1236c9a3ap-6, -0x1.817ae21ad4e4p-4, 0x1.7e2695a7a423cp-27},
      // The zero-weight stand-in 1e-8 in w[2].
      {0.0012, -0.039714285714285716, 0.0},
      {0.0041, -0.09542857142857143, 0.0},
      {0.0013666666666666666, 0.118, 0.0},
  };
  for (const Weights& w : cases) {
    SCOPED_TRACE(w[1]);
    DrawLineOf(w);
    const LineEnds ends = EndsOf(trainer.w());
    ASSERT_TRUE(std::fabs(ends.left) > 1e6 || std::fabs(ends.right) > 1e6);
    const std::optional<std::int32_t> rowL = ToPixelIfFits(300, ends.left);
    const std::optional<std::int32_t> rowR = ToPixelIfFits(300, ends.right);
    ASSERT_TRUE(rowL && rowR);

    PlotPanel direct;
    direct.ClearPanel();
    direct.SetPenWidth(2);
    direct.SetPenColor(kLine);
    direct.MoveToEx(0, *rowL);
    direct.LineTo(300, *rowR);
    EXPECT_EQ(Raster(), RasterOf(direct));
    EXPECT_EQ(plot.Position(), (PanelPoint{300, *rowR}));
  }
}

// Ends whose rows do not fit 32 bits, one end or both. Measured against the
// true line (in extended precision, pixel centres on whole numbers, a 2-pixel
// pen centred half a pixel up and left): every pixel within half a pixel of
// it is painted and none beyond one and a half, on every row of the plot.
TEST_F(FarLineTest, EndsWhoseRowsDoNotFitKeepTheVisibleLineWhereTheTrueLineRuns) {
  const Weights cases[] = {
      {0.05, 0.2, 1e-8},      // the left row fits, the right one does not
      {-0.03, -0.11, -1e-8},  // the right row fits, the left one does not
      {0.0, 1e300, 0.0},      // both far, the stand-in in w[2]
      {0.05, 0.2, 1e-300},    // both far, crossing at column 75
      {-0.1, 0.4, -1e-300},   // both far, crossing at column 225
      {0.04, 0.2, 3e-10},     // both far, slightly tilted
      {0.3, 0.0, 1e-300},     // wholly above the plot
      {-0.3, 0.0, 1e-300},    // wholly below the plot
  };
  for (const Weights& w : cases) {
    SCOPED_TRACE(testing::Message() << w[0] << ", " << w[1] << ", " << w[2]);
    DrawLineOf(w);
    const LineEnds ends = EndsOf(trainer.w());
    ASSERT_FALSE(ToPixelIfFits(300, ends.left) && ToPixelIfFits(300, ends.right));

    // The line through (0, left) and (300, right) in pixels, written as
    // a * x + b * y = c with (a, b) of unit length.
    const Extended left = 150.0L + 300.0L * ends.left;
    const Extended right = 150.0L + 300.0L * ends.right;
    Extended a = right - left, b = -300.0L, c = -300.0L * left;
    const Extended norm = std::hypot(a, b);
    a /= norm;
    b /= norm;
    c /= norm;
    int painted = 0;
    for (std::int32_t y = 0; y < PlotPanel::Size; ++y) {
      for (std::int32_t x = 0; x < PlotPanel::Size; ++x) {
        const Extended distance = std::fabs(a * (x + 0.5L) + b * (y + 0.5L) - c);
        const bool on = plot.Pixel(x, y) == kLine;
        painted += on;
        if (distance <= 0.5L) {
          EXPECT_TRUE(on) << x << "," << y;
        }
        if (distance > 1.5L) {
          EXPECT_FALSE(on) << x << "," << y;
        }
      }
    }
    if (std::fabs(w[0]) == 0.3) {
      EXPECT_EQ(painted, 0);
    } else {
      EXPECT_GE(painted, 2 * PlotPanel::Size);
    }
  }
}

}  // namespace
