/*
 * Checks what PlotPanel paints, pixel by pixel, on a panel of 300 by 300 pixels: clearing, thin
 * and wide lines, ellipses, and cached against uncached ellipses. A test usually fills the panel
 * with a background colour, sets the pen, draws, and reads the result back through Pixel or
 * Pixels. Expected pictures come from simple independent sources: a full step-by-step walk, a
 * distance measured in long double, the same shape drawn whole, a freshly restored panel, or
 * EllipseUncached. Pen and position persist between calls, so the order of setting, filling and
 * drawing is part of each case.
 */
#include "common/core/plot_panel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace {

constexpr std::int32_t N = PlotPanel::Size;
constexpr std::int32_t IntMin = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t IntMax = std::numeric_limits<std::int32_t>::max();

// Takes 64-bit coordinates so that a reference walk can ask about points far off the panel without
// narrowing them first, which could wrap a distant point back into range.
bool Inside(std::int64_t x, std::int64_t y) { return x >= 0 && x < N && y >= 0 && y < N; }

// GoogleTest builds a new fixture object for each test, so a test starts with an untouched panel,
// and nothing one test sets on its pen can reach the next.
class PlotPanelTest : public ::testing::Test {
 protected:
  // Paints through SetPixel rather than ClearPanel, so there is no dotted frame and the background
  // can be any colour. Tests rely on the pen surviving a fill: several set it once and then fill
  // repeatedly.
  void FillWith(Colour colour) {
    for (std::int32_t y = 0; y < N; ++y) {
      for (std::int32_t x = 0; x < N; ++x) panel.SetPixel(x, y, colour);
    }
  }
  // Compares whole 32-bit values, so a pixel that differs only in its top byte is not counted. The
  // range works because Pixels() gives all N * N pixels in one contiguous row-major run.
  int Count(Colour colour) const {
    return static_cast<int>(std::count(panel.Pixels(), panel.Pixels() + N * N, colour));
  }
  // Draws with whatever pen is current and leaves the panel's position at the end point, which
  // callers check through Position().
  void Line(std::int32_t x0, std::int32_t y0, std::int32_t x1, std::int32_t y1) {
    panel.MoveToEx(x0, y0);
    panel.LineTo(x1, y1);
  }
  // The pixels that are not `colour`, as a row-major mask.
  std::vector<bool> ChangedFrom(Colour colour) const {
    std::vector<bool> mask(N * N);
    for (int i = 0; i < N * N; ++i) mask[i] = panel.Pixels()[i] != colour;
    return mask;
  }

  PlotPanel panel;
};

// ---- construction, pen, pixels ------------------------------------------

TEST_F(PlotPanelTest, StartsWhiteWithABlackOnePixelPenAtTheOrigin) {
  EXPECT_EQ(Count(colours::White), N * N);
  EXPECT_EQ(panel.PenColor(), colours::Black);
  EXPECT_EQ(panel.PenWidth(), 1);
  EXPECT_EQ(panel.Position(), (PanelPoint{0, 0}));
}

TEST_F(PlotPanelTest, PenWidthBelowOneIsTakenAsOne) {
  // Each pair is the width set and the width expected back. IntMax shows that there is a lower
  // bound but no upper one.
  const std::int32_t cases[][2] = {{0, 1}, {-5, 1}, {IntMin, 1},     {1, 1},
                                   {2, 2}, {3, 3},  {IntMax, IntMax}};
  for (const auto& c : cases) {
    panel.SetPenWidth(c[0]);
    EXPECT_EQ(panel.PenWidth(), c[1]) << c[0];
  }
}

TEST_F(PlotPanelTest, SetPixelStoresTheExactValueAndIgnoresPointsOutside) {
  panel.SetPixel(0, 0, 0x00123456);
  panel.SetPixel(299, 299, 0x00FEDCBA);
  panel.SetPixel(299, 0, 0xFF000001);  // the top byte is stored as given
  EXPECT_EQ(panel.Pixel(0, 0), 0x00123456u);
  EXPECT_EQ(panel.Pixel(299, 299), 0x00FEDCBAu);
  EXPECT_EQ(panel.Pixel(299, 0), 0xFF000001u);

  // Several of these would hit a real pixel if only the combined index y * N + x were checked:
  // (300, 5) gives 1800, which is (0, 6), and (-1, 5) gives 1499, which is (299, 4). Each
  // coordinate therefore has to be tested by itself.
  const std::int32_t outside[][2] = {{-1, 5},          {300, 5},         {5, -1},     {5, 300},
                                     {IntMin, 5},      {IntMax, 5},      {5, IntMin}, {5, IntMax},
                                     {IntMin, IntMin}, {IntMax, IntMax}, {-300, 0},   {0, 90000}};
  for (const auto& p : outside) panel.SetPixel(p[0], p[1], colours::Red);
  EXPECT_EQ(Count(colours::Red), 0);
  // The three pixels written above are the only ones that may differ from white, which also
  // catches an outside point stored under some other colour.
  EXPECT_EQ(Count(colours::White), N * N - 3);
}

// ---- ClearPanel -----------------------------------------------------------

bool OnFrame(std::int32_t x, std::int32_t y) {
  // The frame sits one pixel in from the edge, on rows and columns 1 and 298. Its four sides of
  // 298 pixels share four corners, which gives 4 * 298 - 4 = 1188 outline pixels.
  const bool inRange = x >= 1 && x <= 298 && y >= 1 && y <= 298;
  return inRange && (x == 1 || x == 298 || y == 1 || y == 298);
}

TEST_F(PlotPanelTest, ClearPanelLeavesWhiteWithADottedFrame) {
  // Starting from red makes any pixel that ClearPanel fails to overwrite show up in the full
  // raster check below.
  FillWith(colours::Red);
  panel.ClearPanel();

  for (const auto& p :
       {PanelPoint{0, 0}, {299, 299}, {0, 150}, {150, 0}, {150, 150}, {0, 299}, {299, 0}}) {
    EXPECT_EQ(panel.Pixel(p.x, p.y), colours::White) << p.x << "," << p.y;
  }
  // Which checkerboard phase carries the dots is free; take it from (1, 1)
  // and require the whole raster to follow it.
  const std::int32_t phase = panel.Pixel(1, 1) == colours::Black ? 0 : 1;
  int black = 0;
  for (std::int32_t y = 0; y < N; ++y) {
    for (std::int32_t x = 0; x < N; ++x) {
      // With phase 0 the dots fall where x + y is even, such as (1, 1) and (3, 1); with phase 1
      // they fall on the others. Interior and border pixels are never dots.
      const bool dot = OnFrame(x, y) && (x + y) % 2 == phase;
      ASSERT_EQ(panel.Pixel(x, y), dot ? colours::Black : colours::White) << x << "," << y;
      // Counts the expected dots, so the 594 below tests the mask itself; the Count checks then
      // test the panel.
      black += dot;
    }
  }
  // 1188 outline pixels, each inverted at most once: exactly half are dots.
  EXPECT_EQ(black, 594);
  EXPECT_EQ(Count(colours::Black), 594);
  EXPECT_EQ(Count(colours::White), N * N - 594);
  // Alternation along every side, corners included.
  for (std::int32_t i = 1; i < 298; ++i) {
    // The loop ends at i = 297, so i + 1 reaches the corner at 298. Equal neighbours anywhere
    // would mean that a side was drawn with its own phase and met another side wrongly.
    EXPECT_NE(panel.Pixel(i, 1), panel.Pixel(i + 1, 1)) << i;
    EXPECT_NE(panel.Pixel(i, 298), panel.Pixel(i + 1, 298)) << i;
    EXPECT_NE(panel.Pixel(1, i), panel.Pixel(1, i + 1)) << i;
    EXPECT_NE(panel.Pixel(298, i), panel.Pixel(298, i + 1)) << i;
  }
}

TEST_F(PlotPanelTest, ClearPanelLooksTheSameEveryTime) {
  panel.ClearPanel();
  // A copy is needed because the same panel is drawn on again before the comparison.
  const std::vector<Colour> first(panel.Pixels(), panel.Pixels() + N * N);
  panel.SetPenWidth(3);
  panel.Ellipse(0, 0, 300, 300);
  panel.ClearPanel();
  // Clearing twice in a row matters for a frame made by inverting pixels: if the second call did
  // not repaint the background first, it would turn the dots back to white.
  panel.ClearPanel();
  EXPECT_TRUE(std::equal(first.begin(), first.end(), panel.Pixels()));
}

TEST_F(PlotPanelTest, ClearPanelKeepsPenAndPosition) {
  panel.SetPenColor(0x00ABCDEF);
  panel.SetPenWidth(3);
  // The position lies off the panel on purpose, to show that it is kept as given and not pulled
  // inside.
  panel.MoveToEx(-40, 1234);
  panel.ClearPanel();
  EXPECT_EQ(panel.PenColor(), 0x00ABCDEFu);
  EXPECT_EQ(panel.PenWidth(), 3);
  EXPECT_EQ(panel.Position(), (PanelPoint{-40, 1234}));
}

// ---- one-pixel lines ------------------------------------------------------

TEST_F(PlotPanelTest, ThinLineStopsBeforeItsEndPoint) {
  Line(0, 0, 5, 0);
  for (std::int32_t x = 0; x < 5; ++x) EXPECT_EQ(panel.Pixel(x, 0), colours::Black) << x;
  // The end point belongs to the next line, so a line from 0 to 5 paints x = 0 to 4, while the
  // position still moves on to 5.
  EXPECT_EQ(panel.Pixel(5, 0), colours::White);
  EXPECT_EQ(Count(colours::Black), 5);
  EXPECT_EQ(panel.Position(), (PanelPoint{5, 0}));
}

TEST_F(PlotPanelTest, MoveToExSetsThePositionAndDrawsNothing) {
  panel.MoveToEx(17, -3);
  EXPECT_EQ(panel.Position(), (PanelPoint{17, -3}));
  EXPECT_EQ(Count(colours::White), N * N);
}

TEST_F(PlotPanelTest, DegenerateThinLinePaintsNothing) {
  Line(7, 7, 7, 7);
  EXPECT_EQ(Count(colours::White), N * N);
  EXPECT_EQ(panel.Position(), (PanelPoint{7, 7}));
}

// A closed chain of lines paints every joint once, by the line that starts
// there, and as many pixels as it has steps.
TEST_F(PlotPanelTest, ChainedThinLinesPaintEachJointOnce) {
  panel.MoveToEx(10, 10);
  panel.SetPenColor(colours::Red);
  panel.LineTo(20, 10);
  panel.SetPenColor(colours::Green);
  panel.LineTo(20, 25);
  panel.SetPenColor(colours::Navy);
  panel.LineTo(10, 10);
  // The last line returns to (10, 10) in navy. Had it painted its end point, this pixel would no
  // longer be red.
  EXPECT_EQ(panel.Pixel(10, 10), colours::Red);
  EXPECT_EQ(panel.Pixel(20, 10), colours::Green);
  EXPECT_EQ(panel.Pixel(20, 25), colours::Navy);
  EXPECT_EQ(Count(colours::Red), 10);
  EXPECT_EQ(Count(colours::Green), 15);
  EXPECT_EQ(Count(colours::Navy), 15);
  EXPECT_EQ(Count(colours::White), N * N - 40);
}

struct Segment {
  std::int32_t x0, y0, x1, y1;
};

// One pixel per step along the longer axis, each within half a pixel of the
// ideal line, in every octant.
TEST_F(PlotPanelTest, ThinLinesFollowTheIdealLineInEveryOctant) {
  // The first eight segments take one octant each. The others are the extremes: a single step on
  // the minor axis over 149 steps, and exact diagonals, where both axes are equally long.
  const Segment cases[] = {
      {150, 150, 200, 170}, {150, 150, 170, 200}, {150, 150, 130, 200}, {150, 150, 100, 170},
      {150, 150, 100, 130}, {150, 150, 130, 100}, {150, 150, 170, 100}, {150, 150, 200, 130},
      {150, 150, 151, 299}, {150, 150, 299, 149}, {0, 0, 299, 299},     {299, 0, 0, 299},
  };
  for (const Segment& s : cases) {
    FillWith(colours::White);
    Line(s.x0, s.y0, s.x1, s.y1);
    const std::int64_t dx = s.x1 - s.x0, dy = s.y1 - s.y0;
    // A diagonal counts as x-major here. Either choice would do, since both axes advance one pixel
    // per step.
    const bool xMajor = std::llabs(dx) >= std::llabs(dy);
    const std::int64_t steps = std::max(std::llabs(dx), std::llabs(dy));
    EXPECT_EQ(Count(colours::Black), steps) << s.x0 << "," << s.y0 << "->" << s.x1 << "," << s.y1;
    for (std::int64_t k = 0; k < steps; ++k) {
      const double t = static_cast<double>(k) / static_cast<double>(steps);
      const double ideal =
          xMajor ? s.y0 + t * static_cast<double>(dy) : s.x0 + t * static_cast<double>(dx);
      // The major coordinate moves one pixel per step from the start towards the end, so it can be
      // computed exactly, while the minor one is only held against the ideal value.
      const std::int64_t major =
          (xMajor ? s.x0 : s.y0) + (xMajor ? (dx > 0 ? k : -k) : (dy > 0 ? k : -k));
      // The whole row or column across the major axis is scanned, not just the area around the
      // ideal point. A stray pixel anywhere in it fails the distance check, and a gap or a doubled
      // pixel fails the count.
      int hits = 0;
      for (std::int32_t minor = 0; minor < N; ++minor) {
        const bool painted =
            xMajor ? panel.Pixel(static_cast<std::int32_t>(major), minor) == colours::Black
                   : panel.Pixel(minor, static_cast<std::int32_t>(major)) == colours::Black;
        if (!painted) continue;
        ++hits;
        EXPECT_LE(std::fabs(minor - ideal), 0.5 + 1e-9) << "step " << k;
      }
      EXPECT_EQ(hits, 1) << "step " << k;
    }
  }
}

// Reference: the full Bresenham walk, every step, clipped per pixel.
std::vector<bool> ReferenceThinLine(std::int64_t x0, std::int64_t y0, std::int64_t x1,
                                    std::int64_t y1) {
  // A zero-length segment returns an empty mask: the loop below does not run, so the division by 2
  // * length is never reached.
  std::vector<bool> mask(N * N);
  const std::int64_t dx = x1 - x0, dy = y1 - y0;
  const bool xMajor = std::llabs(dx) >= std::llabs(dy);
  const std::int64_t length = std::max(std::llabs(dx), std::llabs(dy));
  const std::int64_t minorLength = std::min(std::llabs(dx), std::llabs(dy));
  for (std::int64_t k = 0; k < length; ++k) {
    // Rounds k * minorLength / length to the nearest integer, with halves going up. For length 4
    // and minorLength 2, the steps k = 0 to 3 give m = 0, 1, 1, 2. The sign is applied afterwards,
    // so a tie moves away from the start whichever way the line runs. The product needs 64 bits
    // for segments this long.
    const std::int64_t m = (2 * k * minorLength + length) / (2 * length);
    const std::int64_t x = x0 + (xMajor ? (dx > 0 ? k : -k) : (dx >= 0 ? m : -m));
    const std::int64_t y = y0 + (xMajor ? (dy >= 0 ? m : -m) : (dy > 0 ? k : -k));
    if (Inside(x, y)) mask[y * N + x] = true;
  }
  return mask;
}

TEST_F(PlotPanelTest, ThinLinesWithFarEndPointsMatchAFullWalk) {
  // Here the ends lie far enough out to need clipping but near enough to walk in full. In {-3,
  // 150, 301, 151} the length is 304 and the row changes at the exact tie k = 152, which is x =
  // 149, so a clipped line that starts its error term one step off shows up at once.
  const Segment cases[] = {
      {-100000, -37, 100003, 211},        {-5000, 90000, 310, -8000}, {150, 150, 71234, -99999},
      {-123457, 300000, 400000, -250000}, {299, -1, -20000, 7001},    {-3, 150, 301, 151},
      {0, -3000000, 300, 2999999},        {350, 100, -50000, 101},
  };
  for (const Segment& s : cases) {
    FillWith(colours::White);
    Line(s.x0, s.y0, s.x1, s.y1);
    EXPECT_EQ(ChangedFrom(colours::White), ReferenceThinLine(s.x0, s.y0, s.x1, s.y1))
        << s.x0 << "," << s.y0 << "->" << s.x1 << "," << s.y1;
  }
}

TEST_F(PlotPanelTest, ThinLinesAtTheIntegerLimits) {
  // From IntMin to IntMax the difference is 2^32 - 1, which no 32-bit integer holds. A full walk
  // would take billions of steps, so these cases state the visible pixels directly.
  Line(IntMin, 7, IntMax, 7);
  for (std::int32_t x = 0; x < N; ++x) ASSERT_EQ(panel.Pixel(x, 7), colours::Black) << x;
  Line(42, IntMax, 42, IntMin);
  for (std::int32_t y = 0; y < N; ++y) ASSERT_EQ(panel.Pixel(42, y), colours::Black) << y;
  Line(IntMin, IntMin, IntMax, IntMax);  // exactly 45 degrees
  for (std::int32_t i = 0; i < N; ++i) ASSERT_EQ(panel.Pixel(i, i), colours::Black) << i;
  // Row 7, column 42 and the diagonal cross at (42, 7), (7, 7) and (42, 42). Each of those pixels
  // lies on two lines, hence the 3 taken off.
  EXPECT_EQ(Count(colours::Black), 3 * N - 3);
  EXPECT_EQ(panel.Position(), (PanelPoint{IntMax, IntMax}));

  // Wholly outside: nothing changes.
  FillWith(colours::White);
  // Being outside cannot be judged from the bounding box alone: {-10, 5, 5, -10} has a box that
  // overlaps the panel, but its points satisfy x + y = -5 and pass the corner. Others run one
  // pixel beyond an edge, at x = 300, y = 300 or up to x = -1.
  const Segment outside[] = {
      {IntMin, IntMin, IntMax, IntMin},
      {IntMax, IntMin, IntMax, IntMax},
      {-10, 5, 5, -10},
      {300, 0, 300, 299},
      {0, 300, 299, 300},
      {IntMin, 0, -1, IntMax},
      {IntMax, IntMax, IntMin + 1, IntMax},
  };
  for (const Segment& s : outside) Line(s.x0, s.y0, s.x1, s.y1);
  EXPECT_EQ(Count(colours::White), N * N);
}

// ---- wide lines -----------------------------------------------------------

// Squared distance from a pixel centre to the segment between two pixel centres.
double DistanceToSegment(double px, double py, const Segment& s) {
  const double dx = s.x1 - s.x0, dy = s.y1 - s.y0;
  const double len2 = dx * dx + dy * dy;
  // Position of the nearest point along the segment, 0 at the start and 1 at the end. A segment of
  // no length uses its start, which avoids dividing by zero. Clamping gives the reach round ends:
  // for (100, 120) to (140, 120), the pixel (142, 121) has t = 1.05, is measured from the end
  // point, and lies about 2.24 away.
  double t = len2 > 0 ? ((px - s.x0) * dx + (py - s.y0) * dy) / len2 : 0;
  t = std::clamp(t, 0.0, 1.0);
  return std::hypot(px - (s.x0 + t * dx), py - (s.y0 + t * dy));
}

TEST_F(PlotPanelTest, WideLinesCoverBothEndsAndStayNearTheSegment) {
  const Segment segments[] = {
      {100, 120, 140, 120}, {100, 120, 100, 170}, {100, 100, 140, 140}, {140, 100, 100, 140},
      {100, 100, 160, 117}, {150, 150, 151, 149}, {149, 151, 151, 149}, {200, 200, 120, 190},
  };
  for (const std::int32_t width : {2, 3, 4, 5, 8}) {
    for (const Segment& s : segments) {
      FillWith(colours::White);
      panel.SetPenWidth(width);
      Line(s.x0, s.y0, s.x1, s.y1);
      EXPECT_EQ(panel.Pixel(s.x0, s.y0), colours::Black) << width;
      // Unlike a one-pixel line, a wide line covers its end point too.
      EXPECT_EQ(panel.Pixel(s.x1, s.y1), colours::Black) << width;
      EXPECT_EQ(panel.Position(), (PanelPoint{s.x1, s.y1}));
      // An even pen sits half a pixel off the centres; allow for that.
      const double reach = width / 2.0 + (width % 2 == 0 ? 0.7072 : 0.0);
      // Only painted pixels are held to the limit, so this loop finds excess and not gaps. For
      // width 2 the reach is 1 + 0.7072 = 1.7072; the addition is the diagonal of half a pixel,
      // sqrt(0.5), rounded up.
      for (std::int32_t y = 0; y < N; ++y) {
        for (std::int32_t x = 0; x < N; ++x) {
          if (panel.Pixel(x, y) != colours::Black) continue;
          EXPECT_LE(DistanceToSegment(x, y, s), reach)
              << "width " << width << " at " << x << "," << y;
        }
      }
    }
  }
}

TEST_F(PlotPanelTest, WideHorizontalAndVerticalLinesAreAsThickAsThePen) {
  for (const std::int32_t width : {2, 3, 4, 7}) {
    FillWith(colours::White);
    panel.SetPenWidth(width);
    Line(60, 100, 240, 100);
    Line(100, 150, 100, 280);
    int across = 0, down = 0;
    for (std::int32_t i = 0; i < N; ++i) {
      // Column 150 cuts the horizontal line far from its ends, and the vertical line at x = 100
      // does not come near it. Row 200 does the same for the vertical line, so each count sees one
      // stroke and no rounded cap.
      across += panel.Pixel(150, i) == colours::Black;
      down += panel.Pixel(i, 200) == colours::Black;
    }
    EXPECT_EQ(across, width);
    EXPECT_EQ(down, width);
  }
}

TEST_F(PlotPanelTest, WideDegenerateLinePaintsADot) {
  for (const std::int32_t width : {2, 3, 6}) {
    FillWith(colours::White);
    panel.SetPenWidth(width);
    Line(50, 60, 50, 60);
    EXPECT_EQ(panel.Pixel(50, 60), colours::Black) << width;
    const int painted = Count(colours::Black);
    // The bounds leave the exact shape of the dot open. Integer division makes them 2 to 4 pixels
    // for width 2, 4 to 9 for width 3 and 18 to 36 for width 6.
    EXPECT_GE(painted, width * width / 2) << width;
    EXPECT_LE(painted, width * width) << width;
    for (std::int32_t y = 0; y < N; ++y) {
      for (std::int32_t x = 0; x < N; ++x) {
        if (panel.Pixel(x, y) != colours::Black) continue;
        EXPECT_LE(std::abs(x - 50), width / 2) << width;
        EXPECT_LE(std::abs(y - 60), width / 2) << width;
      }
    }
  }
}

// The decision line of the perceptron demo: from column 0 to column 300, one
// beyond the panel, with end rows far off.
TEST_F(PlotPanelTest, WideSteepLineWithFarEndsIsClippedToTheVisibleBand) {
  panel.SetPenWidth(2);
  Line(0, -300000000, 300, 299999999);
  for (std::int32_t y = 0; y < N; ++y) {
    for (std::int32_t x = 0; x < N; ++x) {
      // The line climbs about two million rows per column, so across the 300 visible rows it stays
      // at x = 150 almost exactly. The two-pixel pen is centred half a pixel to the left, at
      // 149.5, and covers columns 149 and 150.
      ASSERT_EQ(panel.Pixel(x, y), (x == 149 || x == 150) ? colours::Black : colours::White)
          << x << "," << y;
    }
  }
  EXPECT_EQ(panel.Position(), (PanelPoint{300, 299999999}));
}

TEST_F(PlotPanelTest, WideLineEndingOneColumnBeyondThePanelIsClipped) {
  panel.SetPenWidth(2);
  Line(0, 150, 300, 150);
  for (std::int32_t x = 0; x < N; ++x) {
    // An even pen is shifted half a pixel up as well as left, so width 2 on row 150 covers rows
    // 149 and 150, not 150 and 151.
    EXPECT_EQ(panel.Pixel(x, 149), colours::Black) << x;
    EXPECT_EQ(panel.Pixel(x, 150), colours::Black) << x;
  }
  EXPECT_EQ(Count(colours::Black), 2 * N);
}

TEST_F(PlotPanelTest, WideLinesAtTheIntegerLimits) {
  panel.SetPenWidth(3);
  Line(IntMin, 100, IntMax, 100);
  // Runs from the high end to the low one, so that the extreme differences occur with negative
  // sign too.
  Line(IntMax, IntMax, IntMin, IntMin);
  for (std::int32_t x = 0; x < N; ++x) {
    for (std::int32_t y = 99; y <= 101; ++y) ASSERT_EQ(panel.Pixel(x, y), colours::Black) << x;
    ASSERT_EQ(panel.Pixel(x, x), colours::Black) << x;
  }
  EXPECT_EQ(Count(colours::White) + Count(colours::Black), N * N);

  FillWith(colours::White);
  // These are chosen for width 3, which reaches 1.5 pixels to each side. At x = 302 the stroke
  // starts at 300.5, and at y = -3 it ends at -1.5, so both miss the panel narrowly. The last two
  // are dots at the limits, where adding the reach to a coordinate could overflow.
  const Segment outside[] = {
      {IntMin, IntMin, IntMax, IntMin},
      {IntMax, IntMin, IntMax, IntMax},
      {-10, 5, 5, -10},
      {302, 0, 302, 299},
      {0, -3, 299, -3},
      {IntMin, IntMin, IntMin, IntMin},
      {IntMax, 5, IntMax, 5},
  };
  for (const Segment& s : outside) Line(s.x0, s.y0, s.x1, s.y1);
  EXPECT_EQ(Count(colours::White), N * N);

  // Even the widest pen covers the panel without trouble.
  panel.SetPenWidth(IntMax);
  Line(IntMin, IntMin, IntMin, IntMin);
  EXPECT_EQ(Count(colours::Black), 0);  // the dot's reach ends at about -2^30
  Line(150, 150, 150, 150);
  EXPECT_EQ(Count(colours::Black), N * N);
}

// Moving the far end points outward along the same line leaves the visible
// pixels alone: clipping must not show.
TEST_F(PlotPanelTest, WideLinesWithFarEndsMatchTheSameLineWithNearEnds) {
  struct Pair {
    Segment near, far;
  };
  // Both segments of a pair must lie on exactly the same line, or the masks would differ for a
  // good reason. In the second pair both have slope -2, and the far start is the near one moved by
  // -100000000 columns and 200000000 rows.
  const Pair pairs[] = {
      {{-1000, -500, 1000, 500}, {-200000000, -100000000, 200000000, 100000000}},
      {{-100, 500, 400, -500}, {-100000100, 200000500, 1000000400, -2000000500}},
      {{150, -2000, 150, 2000}, {150, IntMin, 150, IntMax}},
      {{-2000, -1900, 2000, 2100}, {IntMin + 1, IntMin + 101, IntMax - 100, IntMax}},
  };
  for (const std::int32_t width : {2, 3, 5}) {
    for (const Pair& p : pairs) {
      panel.SetPenWidth(width);
      FillWith(colours::White);
      Line(p.near.x0, p.near.y0, p.near.x1, p.near.y1);
      const std::vector<bool> nearMask = ChangedFrom(colours::White);
      FillWith(colours::White);
      Line(p.far.x0, p.far.y0, p.far.x1, p.far.y1);
      EXPECT_EQ(ChangedFrom(colours::White), nearMask) << "width " << width << " from " << p.far.x0;
      // Two empty masks would also be equal, so this makes sure that the stroke really crossed the
      // panel.
      EXPECT_GT(Count(colours::Black), 0);
    }
  }
}

// Every pixel whose centre lies within half the pen of the segment, and no
// other; an even pen's segment runs through the top-left corners of the end
// pixels. The reference measures in extended precision from the original
// end points, so far ends and every side of the panel are covered.
TEST_F(PlotPanelTest, WideLinesPaintEveryPixelWithinHalfThePen) {
  // No segment here may have zero length, since the reference divides by it. The set mixes
  // shallow, steep and diagonal strokes, both directions, and a short one that only cuts the top
  // right corner.
  const Segment segments[] = {
      {40, 60, 260, 230},
      {-2000, -2100, 2000, 1900},
      {IntMin + 101, IntMin + 1, IntMax, IntMax - 100},
      {150, -5000, 290, 100000},
      {-100000, 250, 100000, 40},
      {310, -20, -15, 320},
      {0, -300000000, 300, 299999999},
      {297, 3, 305, -5},
      // Decision lines whose ends sit on the last rows a coordinate holds.
      {0, IntMin, 300, IntMax},
      {182, IntMin, 0, 1500000150},
      {300, IntMax, 75, IntMin},
  };
  using LD = long double;
  for (const std::int32_t width : {2, 3, 5}) {
    for (const Segment& s : segments) {
      FillWith(colours::White);
      panel.SetPenWidth(width);
      Line(s.x0, s.y0, s.x1, s.y1);
      const LD shift = width % 2 == 0 ? 0.5L : 0.0L;
      const LD ax = s.x0 - shift, ay = s.y0 - shift;
      // The cast comes before the subtraction because IntMax - IntMin would overflow in 32 bits.
      const LD dx = static_cast<LD>(s.x1) - s.x0, dy = static_cast<LD>(s.y1) - s.y0;
      const LD length = std::sqrt(dx * dx + dy * dy);
      const LD ux = dx / length, uy = dy / length;
      for (std::int32_t y = 0; y < N; ++y) {
        for (std::int32_t x = 0; x < N; ++x) {
          // Distance along the segment from its start, limited to the segment. Beyond either end
          // the nearest point is the end itself, which is what makes the caps round.
          const LD along = std::clamp((x - ax) * ux + (y - ay) * uy, 0.0L, length);
          const LD ex = x - (ax + along * ux), ey = y - (ay + along * uy);
          // Comparing squares avoids a root, and a centre exactly on the rim counts as painted. On
          // a horizontal stroke at row 100, width 3 allows 2.25: rows 99 to 101 are in, row 98
          // with 4 is out. Width 2 allows 1 around 99.5: rows 99 and 100 give 0.25, row 98 gives
          // 2.25.
          const bool within = ex * ex + ey * ey <= static_cast<LD>(width) * width / 4;
          ASSERT_EQ(panel.Pixel(x, y) == colours::Black, within)
              << "width " << width << " from " << s.x0 << "," << s.y0 << " at " << x << "," << y;
        }
      }
    }
  }
}

// A stroke drawn after others, when the panel knows the directions of the
// strokes before it, paints what the same stroke paints on a fresh panel
// with the same picture: markers of two strokes each, their extents
// repeated and alternated at many places, and strokes that leave the panel
// between them.
TEST_F(PlotPanelTest, WideStrokesAfterOthersPaintAsOnAFreshPanel) {
  // The fixed seed makes a run repeatable, but the standard leaves the algorithm of
  // uniform_int_distribution open, so another standard library may draw other strokes.
  std::mt19937 engine(5);
  // The first two extents are the diagonals of a cross and form the marker pair. The others add
  // horizontal, vertical, reversed, shallow and steep strokes, a dot, and two long ones. The upper
  // bound of which() must stay the last index of this array.
  const Segment extents[] = {{0, 0, 2, 2},  {0, 2, 2, 0},   {0, 0, 4, 0},  {0, 0, 0, 4},
                             {0, 0, 2, -2}, {0, 0, -2, 2},  {0, 0, 7, 3},  {0, 0, 3, 7},
                             {0, 0, 0, 0},  {0, 0, 40, -9}, {0, 0, -9, 40}};
  std::uniform_int_distribution<int> which(0, 10), at(-12, 311), far(-5000, 5000);
  for (const std::int32_t width : {2, 3, 4, 5}) {
    panel.SetPenWidth(width);
    FillWith(colours::White);
    for (int stroke = 0; stroke < 600; ++stroke) {
      // Mostly a marker's pair, now and then any extent or a far stroke.
      const Segment& e = extents[stroke % 7 == 6 ? which(engine) : stroke % 2];
      const bool away = stroke % 13 == 12;
      const std::int32_t x = away ? far(engine) : at(engine), y = at(engine);
      PlotPanel fresh;
      // This has to come before the stroke on panel, so that both start from the same picture. The
      // restored position is the stroke's start, which is why fresh needs only LineTo.
      fresh.Restore(panel.Pixels(), colours::Navy, width, {x + e.x0, y + e.y0});
      panel.SetPenColor(colours::Navy);
      Line(x + e.x0, y + e.y0, x + e.x1, y + e.y1);
      fresh.LineTo(x + e.x1, y + e.y1);
      // Compares the whole picture after every stroke, so the failure message names the first
      // stroke that went wrong.
      ASSERT_TRUE(std::equal(panel.Pixels(), panel.Pixels() + N * N, fresh.Pixels()))
          << "width " << width << ", stroke " << stroke << " at " << x << "," << y;
    }
    // Guards against a run in which nearly all strokes miss the panel and the comparison proves
    // little.
    EXPECT_GT(Count(colours::Navy), 1000);
  }
}

// ---- ellipses -------------------------------------------------------------

struct Box {
  std::int32_t x1, y1, x2, y2;
};

// 4-connected flood from a seed through pixels that are not `wall`; false
// when it escapes the given bounds.
bool EnclosedBy(const PlotPanel& panel, Colour wall, std::int32_t sx, std::int32_t sy,
                const Box& bounds, std::vector<PanelPoint>* reached) {
  // The seed must lie on the panel, because it is used as an index at once, and its own colour is
  // not checked. Points are added to reached without clearing it first. On a false return it holds
  // only what was visited up to the escape.
  std::vector<bool> seen(N * N);
  std::vector<PanelPoint> stack{{sx, sy}};
  seen[sy * N + sx] = true;
  while (!stack.empty()) {
    const PanelPoint p = stack.back();
    stack.pop_back();
    if (p.x < bounds.x1 || p.x >= bounds.x2 || p.y < bounds.y1 || p.y >= bounds.y2) return false;
    reached->push_back(p);
    for (const PanelPoint d : {PanelPoint{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
      const PanelPoint q{p.x + d.x, p.y + d.y};
      // The panel's edge stops the flood just as the wall does, so the bounds should lie on the
      // panel if an escape is to be noticed. Marking pixels as seen when they are pushed keeps
      // each from entering reached twice. Without diagonal steps, a ring whose pixels touch only
      // at corners still counts as closed.
      if (!Inside(q.x, q.y) || seen[q.y * N + q.x] || panel.Pixel(q.x, q.y) == wall) continue;
      seen[q.y * N + q.x] = true;
      stack.push_back(q);
    }
  }
  return true;
}

TEST_F(PlotPanelTest, EllipseIsARingInThePenAroundAWhiteInside) {
  FillWith(colours::Green);
  panel.SetPenColor(colours::Red);
  panel.SetPenWidth(2);
  panel.Ellipse(143, 143, 157, 157);

  for (const auto& p :
       {PanelPoint{143, 150}, {156, 150}, {150, 143}, {150, 156}, {143, 149}, {149, 156}}) {
    EXPECT_EQ(panel.Pixel(p.x, p.y), colours::Red) << p.x << "," << p.y;
  }
  for (std::int32_t i = 146; i <= 153; ++i) {
    EXPECT_EQ(panel.Pixel(i, 150), colours::White) << i;
    EXPECT_EQ(panel.Pixel(150, i), colours::White) << i;
  }
  // The ring is closed: everything it encloses is white and stays in the box.
  std::vector<PanelPoint> inside;
  ASSERT_TRUE(EnclosedBy(panel, colours::Red, 150, 150, {143, 143, 157, 157}, &inside));
  EXPECT_GE(inside.size(), 100u);
  for (const PanelPoint p : inside)
    EXPECT_EQ(panel.Pixel(p.x, p.y), colours::White) << p.x << "," << p.y;
  // Nothing outside the box grown by the pen's half width changed, and only
  // ring and inside pixels are there.
  int red = 0;
  for (std::int32_t y = 0; y < N; ++y) {
    for (std::int32_t x = 0; x < N; ++x) {
      // The box covers 143 to 156, since its right and bottom edges are exclusive. One pixel more
      // on each side, half of the two-pixel pen, gives 142 to 157.
      const bool near = x >= 142 && x <= 157 && y >= 142 && y <= 157;
      if (!near) {
        ASSERT_EQ(panel.Pixel(x, y), colours::Green) << x << "," << y;
      }
      red += panel.Pixel(x, y) == colours::Red;
    }
  }
  // Every white pixel on the panel was reached from the centre, so none lies outside the ring or
  // cut off within it.
  EXPECT_EQ(Count(colours::White), static_cast<int>(inside.size()));
  EXPECT_GT(red, 50);
}

struct RingCase {
  Box box;
  std::int32_t width;
};

// The demos' markers and a few others: symmetric across both axes and the
// diagonal, within the box grown by half the pen, and as thick as the pen
// where the ring crosses the middle row and column.
TEST_F(PlotPanelTest, CirclesAreSymmetricAndStayInTheirBox) {
  // Every box must be square, because the transposition check below swaps x and y offsets. Odd and
  // even sizes are both present, as their centres fall on a pixel or between two.
  const RingCase cases[] = {
      {{143, 143, 157, 157}, 2}, {{144, 144, 156, 156}, 3}, {{145, 145, 155, 155}, 2},
      {{100, 100, 115, 115}, 1}, {{100, 100, 113, 113}, 4}, {{40, 40, 47, 47}, 1},
      {{10, 10, 60, 60}, 5},     {{200, 100, 290, 190}, 3}, {{150, 150, 152, 152}, 1},
  };
  for (const RingCase& c : cases) {
    FillWith(colours::Green);
    panel.SetPenColor(colours::Red);
    panel.SetPenWidth(c.width);
    panel.Ellipse(c.box.x1, c.box.y1, c.box.x2, c.box.y2);
    // The box is half open, so its last column is x2 - 1. For 143 to 157 the sum is 299, which
    // pairs column 143 with 156 and 149 with 150.
    const std::int32_t sx = c.box.x1 + c.box.x2 - 1;  // x mirrors to sx - x
    const std::int32_t sy = c.box.y1 + c.box.y2 - 1;
    const double half = c.width / 2.0;
    for (std::int32_t y = 0; y < N; ++y) {
      for (std::int32_t x = 0; x < N; ++x) {
        const Colour here = panel.Pixel(x, y);
        if (here == colours::Green) continue;
        ASSERT_GE(x, c.box.x1 - half) << x;
        ASSERT_LE(x + 1, c.box.x2 + half) << x;
        ASSERT_GE(y, c.box.y1 - half) << y;
        ASSERT_LE(y + 1, c.box.y2 + half) << y;
        ASSERT_EQ(panel.Pixel(sx - x, y), here) << x << "," << y;
        ASSERT_EQ(panel.Pixel(x, sy - y), here) << x << "," << y;
        // Swaps the offsets from the box's corner, which mirrors the pixel across the main
        // diagonal.
        ASSERT_EQ(panel.Pixel(y - c.box.y1 + c.box.x1, x - c.box.x1 + c.box.y1), here)
            << x << "," << y;
      }
    }
    // Thickness can be measured only where the ring leaves a gap in the middle. The box of 2
    // pixels with width 1 is skipped, since 2 > 2 is false.
    if (c.box.x2 - c.box.x1 > 2 * c.width) {
      const std::int32_t midY = (c.box.y1 + c.box.y2) / 2, midX = (c.box.x1 + c.box.x2) / 2;
      int rowRing = 0, columnRing = 0;
      // Stops at the middle so that only the left crossing is counted; the full row would give
      // twice the width.
      for (std::int32_t i = 0; i < (c.box.x1 + c.box.x2) / 2; ++i)
        rowRing += panel.Pixel(i, midY) == colours::Red;
      for (std::int32_t i = 0; i < (c.box.y1 + c.box.y2) / 2; ++i)
        columnRing += panel.Pixel(midX, i) == colours::Red;
      EXPECT_EQ(rowRing, c.width) << c.box.x1 << " width " << c.width;
      EXPECT_EQ(columnRing, c.width) << c.box.x1 << " width " << c.width;
    }
  }
}

TEST_F(PlotPanelTest, ThinEllipseTouchesTheEdgesOfItsBox) {
  FillWith(colours::Green);
  panel.Ellipse(20, 30, 60, 50);  // not a circle
  // Starts with the limits reversed, so the first changed pixel sets all four. If nothing were
  // drawn, left would stay N and right -1, and the checks would fail.
  std::int32_t left = N, right = -1, top = N, bottom = -1;
  for (std::int32_t y = 0; y < N; ++y) {
    for (std::int32_t x = 0; x < N; ++x) {
      if (panel.Pixel(x, y) == colours::Green) continue;
      left = std::min(left, x);
      right = std::max(right, x);
      top = std::min(top, y);
      bottom = std::max(bottom, y);
    }
  }
  EXPECT_EQ(left, 20);
  EXPECT_EQ(right, 59);
  EXPECT_EQ(top, 30);
  EXPECT_EQ(bottom, 49);
  EXPECT_EQ(panel.Pixel(40, 40), colours::White);
  std::vector<PanelPoint> inside;
  EXPECT_TRUE(EnclosedBy(panel, colours::Black, 40, 40, {20, 30, 60, 50}, &inside));
}

TEST_F(PlotPanelTest, EllipseWithSwappedCornersIsTheSame) {
  panel.SetPenWidth(3);
  FillWith(colours::Green);
  panel.Ellipse(144, 144, 156, 156);
  const std::vector<Colour> straight(panel.Pixels(), panel.Pixels() + N * N);
  // The lower bound is inclusive and the upper one exclusive, so the corners have to be put in
  // order first. Otherwise a swapped box would come out one pixel off.
  for (const Box& b : {Box{156, 156, 144, 144}, Box{156, 144, 144, 156}, Box{144, 156, 156, 144}}) {
    FillWith(colours::Green);
    panel.Ellipse(b.x1, b.y1, b.x2, b.y2);
    EXPECT_TRUE(std::equal(straight.begin(), straight.end(), panel.Pixels()))
        << b.x1 << "," << b.y1;
  }
}

// An ellipse hanging over an edge shows exactly the visible part of the same
// ellipse drawn whole.
TEST_F(PlotPanelTest, EllipsePartlyOutsideIsClipped) {
  struct Shift {
    std::int32_t dx, dy;
  };
  // The shifts push the ellipse over corners and single sides. With (-150, -150) the box becomes
  // -10 to 10 by -15 to 15, so only its lower right quarter can be seen.
  const Shift shifts[] = {{-150, -150}, {150, 150}, {-150, 0}, {0, 148}, {-155, 40}, {149, -149}};
  for (const std::int32_t width : {1, 2, 3}) {
    panel.SetPenColor(colours::Red);
    panel.SetPenWidth(width);
    FillWith(colours::Green);
    panel.Ellipse(140, 135, 160, 165);
    const std::vector<Colour> whole(panel.Pixels(), panel.Pixels() + N * N);
    for (const Shift s : shifts) {
      FillWith(colours::Green);
      panel.Ellipse(140 + s.dx, 135 + s.dy, 160 + s.dx, 165 + s.dy);
      for (std::int32_t y = 0; y < N; ++y) {
        for (std::int32_t x = 0; x < N; ++x) {
          // Maps the pixel back to where it was in the whole ellipse. A source point off the panel
          // is expected to be green, because the unshifted ellipse lies well inside and paints
          // nothing near the edges.
          const std::int32_t ox = x - s.dx, oy = y - s.dy;
          const Colour expected = Inside(ox, oy) ? whole[oy * N + ox] : colours::Green;
          ASSERT_EQ(panel.Pixel(x, y), expected)
              << "shift " << s.dx << "," << s.dy << " at " << x << "," << y;
        }
      }
    }
  }
}

TEST_F(PlotPanelTest, EllipsesAtTheIntegerLimits) {
  panel.SetPenColor(colours::Red);
  panel.SetPenWidth(3);
  // Wholly outside: nothing changes.
  FillWith(colours::Green);
  // With a pen of 3 the outline may reach 1.5 pixels beyond its box, so the boxes ending at -2 and
  // -3 and the one starting at 302 stay just clear of the panel.
  const Box outside[] = {
      {400, 400, 420, 420},
      {IntMin, 0, IntMin + 10, 10},
      {IntMax - 10, IntMax - 10, IntMax, IntMax},
      {-20, -20, -2, -2},
      {IntMin, IntMin, IntMax, -3},
      {302, IntMin, IntMax, IntMax},
  };
  for (const Box& b : outside) panel.Ellipse(b.x1, b.y1, b.x2, b.y2);
  EXPECT_EQ(Count(colours::Green), N * N);

  // The panel lies deep inside these: all white.
  panel.Ellipse(IntMin, IntMin, IntMax, IntMax);
  EXPECT_EQ(Count(colours::White), N * N);
  // The panel is already white from the first ellipse. Without a new background the swapped one
  // would pass even if it drew nothing.
  FillWith(colours::Green);
  panel.Ellipse(IntMax, IntMax, IntMin, IntMin);
  EXPECT_EQ(Count(colours::White), N * N);

  // The widest pen paints everything it reaches.
  panel.SetPenWidth(IntMax);
  panel.Ellipse(0, 0, 10, 10);
  // The pen is far wider than the box, so no white inside may remain.
  EXPECT_EQ(Count(colours::Red), N * N);
}

// A huge ellipse whose top crosses the panel: its outline is a flat band of
// the pen's width there, with white below and the old pixels above.
TEST_F(PlotPanelTest, HugeEllipseCrossingThePanel) {
  FillWith(colours::Green);
  panel.SetPenColor(colours::Red);
  panel.SetPenWidth(3);
  // The radius is 1000000, so across 299 columns the top falls by only about 299 * 299 / 2000000 =
  // 0.045 pixels. That is why every column can expect the same rows, 99 to 101, for the width of
  // 3.
  panel.Ellipse(-1000000, 100, 1000000, 2000100);
  for (std::int32_t x = 0; x < N; ++x) {
    for (std::int32_t y = 0; y < N; ++y) {
      const Colour expected = y < 99 ? colours::Green : y <= 101 ? colours::Red : colours::White;
      ASSERT_EQ(panel.Pixel(x, y), expected) << x << "," << y;
    }
  }
  // A thin one whose left edge touches column 0 at row 0.
  FillWith(colours::Green);
  panel.SetPenWidth(1);
  // Rows -1000000 to 1000000 mirror around row 0, which puts the leftmost point there. One row
  // further down the curve has hardly moved, so (0, 1) is still outline.
  panel.Ellipse(0, -1000000, 2000000, 1000001);
  EXPECT_EQ(panel.Pixel(0, 0), colours::Red);
  EXPECT_EQ(panel.Pixel(1, 0), colours::White);
  EXPECT_EQ(panel.Pixel(0, 1), colours::Red);
}

// ---- the shape cache against the plain drawing ------------------------------

struct Shape {
  // Corners as passed to Ellipse: the second pair is exclusive, and some sequences give the
  // corners swapped or equal.
  Box box;
  std::int32_t pen;
  Colour colour;
};

struct ShapeSequence {
  std::string name;
  std::vector<Shape> shapes;
};

// Shapes that share all but one of size, pen and position, one after the
// other and back again, so that a cache entry kept for the wrong shape is
// drawn at once.
std::vector<ShapeSequence> WrittenSequences() {
  constexpr Colour Red = colours::Red, Navy = colours::Navy, Black = colours::Black;
  // Order matters within a sequence, since a shape is there to meet what its predecessors left in
  // the cache. The large boxes encode the cache's limits: -900 to 1147 is 2047 columns, and 1148
  // makes 2048. If those limits change, these boxes must change too, or the edge is no longer
  // tested.
  return {
      {"one width, other heights",
       {{{100, 100, 112, 112}, 2, Red},
        {{100, 100, 112, 118}, 2, Red},
        {{100, 100, 112, 112}, 2, Red},
        {{100, 100, 112, 113}, 2, Navy},
        {{100, 100, 112, 106}, 2, Red}}},
      {"one height, other widths",
       {{{100, 100, 112, 112}, 1, Red},
        {{100, 100, 120, 112}, 1, Red},
        {{100, 100, 112, 112}, 1, Red},
        {{100, 100, 113, 112}, 1, Navy},
        {{100, 100, 104, 112}, 1, Red}}},
      {"one box, other pens",
       {{{140, 140, 160, 160}, 1, Red},
        {{140, 140, 160, 160}, 2, Red},
        {{140, 140, 160, 160}, 1, Navy},
        {{140, 140, 160, 160}, 3, Red},
        {{140, 140, 160, 160}, 4, Black}}},
      {"one shape at every parity of position",
       {{{100, 100, 112, 112}, 2, Red},
        {{101, 100, 113, 112}, 2, Navy},
        {{101, 101, 113, 113}, 2, Red},
        {{100, 101, 112, 113}, 2, Navy},
        {{100, 100, 113, 113}, 2, Red},
        {{101, 101, 114, 114}, 2, Navy},
        {{100, 100, 112, 113}, 3, Red},
        {{101, 100, 113, 113}, 3, Navy}}},
      {"odd and even sizes, wide and tall",
       {{{50, 50, 63, 58}, 1, Red},
        {{50, 50, 58, 63}, 1, Red},
        {{50, 50, 64, 58}, 2, Navy},
        {{50, 50, 58, 64}, 2, Navy},
        {{60, 60, 63, 64}, 3, Red},
        {{60, 60, 64, 63}, 3, Red}}},
      {"clipped at the edges",
       {{{-6, 140, 6, 152}, 2, Red},
        {{294, 140, 306, 152}, 2, Navy},
        {{140, -6, 152, 6}, 2, Red},
        {{140, 294, 152, 306}, 2, Navy},
        {{-7, -7, 6, 6}, 3, Red},
        {{293, 293, 306, 306}, 3, Navy},
        {{-12, 294, 0, 306}, 2, Red},
        {{300, -5, 312, 7}, 2, Navy},
        {{-6, 140, 6, 152}, 2, Red}}},
      {"nothing visible between two sizes",
       {{{100, 100, 112, 112}, 2, Red},
        {{400, 400, 412, 420}, 2, Red},
        {{100, 100, 112, 120}, 2, Navy},
        {{-30, -30, -10, -18}, 1, Red},
        {{100, 100, 112, 112}, 1, Red}}},
      {"large shapes between small ones",
       {{{100, 100, 112, 112}, 2, Red},
        {{-900, 100, 1147, 120}, 1, Navy},  // as wide as the cache goes
        {{-900, 100, 1148, 120}, 1, Red},   // one more: drawn without it
        {{100, 100, 112, 112}, 2, Red},
        {{120, -800, 140, 223}, 1, Navy},  // as tall as the cache goes, both parities
        {{120, -800, 140, 222}, 2, Red},
        {{120, -800, 140, 224}, 1, Navy},
        {{100, 100, 112, 112}, 2, Red}}},
      {"swapped corners",
       {{{112, 112, 100, 100}, 2, Red},
        {{112, 100, 100, 118}, 2, Navy},
        {{100, 118, 112, 100}, 2, Red},
        {{112, 112, 100, 100}, 2, Navy}}},
      {"tiny boxes and pens wider than the box",
       {{{150, 150, 150, 150}, 1, Red},
        {{150, 150, 151, 150}, 1, Navy},
        {{150, 150, 150, 151}, 1, Red},
        {{150, 150, 152, 152}, 3, Navy},
        {{150, 150, 152, 153}, 5, Red},
        {{150, 150, 153, 152}, 5, Navy},
        {{150, 150, 151, 151}, 8, Red}}},
  };
}

// Random walks over a handful of related shapes: a base size and pen, and
// that base one pixel wider, taller or with a wider pen, at random
// positions (some over the edges) in random colours.
std::vector<ShapeSequence> RandomSequences() {
  // The standard fixes the output of mt19937 for a given seed, and pick uses plain remainders
  // instead of a library distribution, so the shapes are the same everywhere. Adding or removing a
  // draw changes all the shapes after it.
  std::mt19937 random(2024);
  auto pick = [&random](std::int32_t from, std::int32_t to) {
    // Both ends are included: pick(0, 5) takes the remainder by 6. The argument to must not be
    // below from.
    return from + static_cast<std::int32_t>(random() % static_cast<std::uint32_t>(to - from + 1));
  };
  std::vector<ShapeSequence> sequences;
  for (int s = 0; s < 24; ++s) {
    // Zero is allowed for either size, so empty boxes and boxes without width or height occur as
    // well.
    const std::int32_t w = pick(0, 40), h = pick(0, 40), pen = pick(1, 4);
    const std::int32_t kinds[][3] = {{w, h, pen},     {w + 1, h, pen}, {w, h + 1, pen},
                                     {w, h, pen + 1}, {w + 2, h, pen}, {w, h + 3, pen}};
    ShapeSequence sequence{"random " + std::to_string(s), {}};
    for (int i = 0; i < 40; ++i) {
      const auto& kind = kinds[pick(0, 5)];
      // Boxes measure at most 43 pixels a side, so positions from -30 to 320 give shapes inside,
      // across an edge, and fully outside.
      const std::int32_t x = pick(-30, 320), y = pick(-30, 320);
      const Colour colour = static_cast<Colour>(random() & 0xFFFFFFu);
      sequence.shapes.push_back({{x, y, x + kind[0], y + kind[1]}, kind[2], colour});
    }
    sequences.push_back(std::move(sequence));
  }
  return sequences;
}

TEST(EllipseCache, DrawsEverySequenceOfShapesAsThePlainDrawing) {
  std::vector<ShapeSequence> sequences = WrittenSequences();
  for (ShapeSequence& s : RandomSequences()) sequences.push_back(std::move(s));
  for (const ShapeSequence& sequence : sequences) {
    // A new pair for each sequence gives the cache a fresh start. Within a sequence both panels
    // keep their pictures, so shapes overlap earlier ones and the dotted frame, and anything
    // wrongly painted outside a ring shows.
    PlotPanel cached, plain;
    cached.ClearPanel();
    plain.ClearPanel();
    for (std::size_t k = 0; k < sequence.shapes.size(); ++k) {
      const Shape& shape = sequence.shapes[k];
      for (PlotPanel* panel : {&cached, &plain}) {
        panel->SetPenColor(shape.colour);
        panel->SetPenWidth(shape.pen);
      }
      cached.Ellipse(shape.box.x1, shape.box.y1, shape.box.x2, shape.box.y2);
      // Uses the same pen and box but bypasses the cache, so any difference comes from what the
      // cached path kept or how it was replayed.
      plain.EllipseUncached(shape.box.x1, shape.box.y1, shape.box.x2, shape.box.y2);
      int differing = 0;
      for (int i = 0; i < N * N; ++i) differing += cached.Pixels()[i] != plain.Pixels()[i];
      if (differing > 0) {
        // The later shapes would only repeat the fault; go on with the next sequence.
        ADD_FAILURE() << sequence.name << ", shape " << k << " (" << shape.box.x1 << ","
                      << shape.box.y1 << ".." << shape.box.x2 << "," << shape.box.y2 << " pen "
                      << shape.pen << "): " << differing << " pixels differ";
        break;
      }
    }
  }
}

}  // namespace
