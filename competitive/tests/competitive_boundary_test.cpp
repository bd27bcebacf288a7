// Class counts and epoch sizes at the ends of the 32-bit range, hexadecimal
// texts, the full 32 prototypes joining without a reset, and prototypes in
// the corners of the sample square.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "common/core/colour.h"
#include "common/core/testing/fakes.h"
#include "competitive/core/competitive_demo.h"
#include "competitive/tests/competitive_fixture.h"

namespace {

const std::string NotInteger(MsgNotInteger);
const std::string ClassRange(MsgClassCountRange);

constexpr std::int32_t Int32Max = std::numeric_limits<std::int32_t>::max();

// The largest draw below 1: the random coordinate (U - 0.5) * 3 is then
// 1.5 less three units in the last place, which rounds to pixel offset 150.
constexpr double LargestUniform = 1.0 - 0x1.0p-53;

PlotPanel ClearedPanel() {
  PlotPanel panel;
  panel.ClearPanel();
  return panel;
}

// Pixels of the square x0..x1, y0..y1 that differ from a cleared panel.
int ChangedIn(const PlotPanel& panel, std::int32_t x0, std::int32_t y0, std::int32_t x1,
              std::int32_t y1) {
  static const PlotPanel cleared = ClearedPanel();
  int changed = 0;
  for (std::int32_t y = y0; y <= y1; ++y) {
    for (std::int32_t x = x0; x <= x1; ++x) changed += panel.Pixel(x, y) != cleared.Pixel(x, y);
  }
  return changed;
}

class CompetitiveBoundaryTest : public MurethFixture {
 protected:
  // Start-up with a palette of 100 distinct colours, none black or white:
  // entry i has blue level i / 11, green level i % 11 and red level 1.
  void Start() {
    for (std::int32_t i = 0; i < PrototypeLayer::MaxPrototypes; ++i) {
      random.integers.insert(random.integers.end(), {i / 11, i % 11, 1});
    }
    demo.FormCreate();
    random.calls.clear();
    notices.messages.clear();
  }

  const PrototypeLayer& layer() const { return demo.Layer(); }
};

struct ClassCase {
  const char* text;
  std::vector<std::string> messages;
  const char* shown;
  std::int32_t classCount;
};

// Read by a reset, which then places that many prototypes.
TEST_F(CompetitiveBoundaryTest, ClassCountsAtTheEndsOfTheRangeAndInHex) {
  const ClassCase cases[] = {
      {"2147483647", {ClassRange}, "9", 9},
      {"-2147483647", {ClassRange}, "9", 9},
      {"$80000000", {ClassRange}, "9", 9},
      {"$FFFFFFFF", {ClassRange}, "9", 9},
      {"0xFFFFFFFF", {ClassRange}, "9", 9},
      {"0x7FFFFFFF", {ClassRange}, "9", 9},
      {"0x1", {ClassRange}, "9", 9},
      {"$21", {ClassRange}, "9", 9},
      {"x2", {}, "x2", 2},
      {"0x20", {}, "0x20", 32},
      {"$0000001F", {}, "$0000001F", 31},
      {"2147483648", {NotInteger}, "9", 9},
      {"-2147483649", {NotInteger}, "9", 9},
      {"$100000000", {NotInteger}, "9", 9},
  };
  Start();
  for (const ClassCase& c : cases) {
    SCOPED_TRACE(c.text);
    classField.SetText(c.text);
    notices.messages.clear();
    random.calls.clear();
    demo.InitNet();
    EXPECT_EQ(notices.messages, c.messages);
    EXPECT_EQ(classField.Text(), c.shown);
    EXPECT_EQ(layer().ClassCount(), c.classCount);
    EXPECT_EQ(random.calls, std::string(2 * c.classCount, 'U'));
  }
}

struct EpochCase {
  const char* text;
  std::int32_t epochSize;
  std::size_t samplesPerRun;
};

TEST_F(CompetitiveBoundaryTest, HexadecimalAndExtremeEpochSizesReachTheRun) {
  const EpochCase cases[] = {
      {"$80000000", std::numeric_limits<std::int32_t>::min(), 0},
      {"-2147483647", -2147483647, 0},
      {"0xFFFFFFFF", -1, 0},
      {"$FFFFFFFE", -2, 0},
      {"x0", 0, 10},
      {"1", 1, 20},
      {"$1", 1, 20},
  };
  Start();
  for (const EpochCase& c : cases) {
    SCOPED_TRACE(c.text);
    epochField.SetText(c.text);
    random.calls.clear();
    demo.Train();
    EXPECT_TRUE(notices.messages.empty());
    EXPECT_EQ(epochField.Text(), c.text);
    EXPECT_EQ(layer().EpochSize(), c.epochSize);
    EXPECT_EQ(random.calls, std::string(2 * c.samplesPerRun, 'U') + "III");
  }
}

// The largest sizes make an epoch of 2^31 (or 2^31 - 1) samples: the first
// epoch must start and keep drawing (a count formed in 32 bits would wrap
// negative and draw nothing). Cut short after 10000 samples, still inside
// the first epoch: no circle has been drawn yet.
TEST(CompetitiveLargestEpoch, FirstEpochStartsAndKeepsDrawing) {
  struct Case {
    const char* text;
    std::int32_t epochSize;
  } const cases[] = {
      {"2147483647", Int32Max}, {"0x7FFFFFFF", Int32Max}, {"2147483646", Int32Max - 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    BudgetRandom random{11};
    MurethRig rig(random);
    rig.demo.FormCreate();
    const auto wx = rig.demo.Layer().Wx();
    rig.epochField.SetText(c.text);
    random.budget = 2 * 10000;

    EXPECT_THROW(rig.demo.Train(), DrawBudgetExhausted);

    EXPECT_EQ(rig.demo.Layer().EpochSize(), c.epochSize);
    EXPECT_NE(rig.demo.Layer().Wx(), wx);  // the winners moved
    EXPECT_EQ(ChangedIn(rig.left, 0, 0, PlotPanel::Size - 1, PlotPanel::Size - 1), 0);
    EXPECT_TRUE(rig.notices.messages.empty());
  }
}

// After start-up with nine prototypes, the count is raised to the top of its
// range and a run started without a reset: prototypes 9..31 join from the
// centre, where they all coincide. Without samples nothing moves, so the
// latest of them, 31, takes their whole cell (ties go to the later one).
TEST_F(CompetitiveBoundaryTest, ThirtyTwoPrototypesJoinWithoutAResetAndShareTheCentre) {
  // The nine of start-up on a ring of radius 1.2 around the centre.
  const double ring[9][2] = {{1.2, 0.0},    {0.9, 0.8},    {0.2, 1.18},  {-0.6, 1.04}, {-1.1, 0.45},
                             {-1.1, -0.45}, {-0.6, -1.04}, {0.2, -1.18}, {0.9, -0.8}};
  for (const auto& p : ring)
    random.uniforms.insert(random.uniforms.end(), {p[0] / 3 + 0.5, p[1] / 3 + 0.5});
  Start();
  epochField.SetText("-1");
  classField.SetText("32");
  demo.Train();
  EXPECT_TRUE(notices.messages.empty());
  ASSERT_EQ(layer().ClassCount(), 32);
  for (int i = 9; i < 32; ++i) {
    EXPECT_EQ(layer().Wx()[i], 0.0) << i;
    EXPECT_EQ(layer().Wy()[i], 0.0) << i;
  }
  // The newcomers' circles lie around the centre of the left panel.
  EXPECT_GT(ChangedIn(left, 144, 144, 156, 156), 0);

  demo.DrawVoronoi();
  const PlotPanel& map = right;
  EXPECT_EQ(map.Pixel(150, 150), layer().Palette()[31]);
  std::vector<int> owned(PrototypeLayer::MaxPrototypes, 0);
  for (std::int32_t y = 10; y <= 290; ++y) {
    for (std::int32_t x = 10; x <= 290; ++x) {
      const auto it =
          std::find(layer().Palette().begin(), layer().Palette().end(), map.Pixel(x, y));
      ASSERT_NE(it, layer().Palette().end()) << x << ", " << y;
      ++owned[it - layer().Palette().begin()];
    }
  }
  for (int i = 0; i < 9; ++i) EXPECT_GT(owned[i], 0) << i;
  for (int i = 9; i < 31; ++i) EXPECT_EQ(owned[i], 0) << i;
  EXPECT_GT(owned[31], 0);
  for (int i = 32; i < PrototypeLayer::MaxPrototypes; ++i) EXPECT_EQ(owned[i], 0) << i;
}

// Prototypes in the four corners of the sample square, pixel offsets -150
// and +150: each owns its quadrant of the map; on the middle column and row
// the later prototype takes the tie, and the centre goes to the last one.
// After a short run they are still in their corners, and the map is the same
// apart from the cell borders, which may move by a pixel.
TEST_F(CompetitiveBoundaryTest, PrototypesInTheCornersOfTheSquare) {
  Start();
  classField.SetText("4");
  // (-1.5, -1.5), (1.5, -1.5), (-1.5, 1.5), (1.5, 1.5), x before y.
  random.uniforms = {0.0,           0.0, LargestUniform, 0.0, 0.0, LargestUniform, LargestUniform,
                     LargestUniform};
  demo.InitNet();
  ASSERT_EQ(layer().ClassCount(), 4);
  EXPECT_EQ(layer().Wx()[0], -1.5);
  EXPECT_LT(layer().Wx()[1], 1.5);

  const auto& palette = layer().Palette();
  demo.DrawVoronoi();
  const PlotPanel& map = right;
  struct Pixel {
    std::int32_t x, y;
    int owner;
  } const exact[] = {
      {10, 10, 0},   {290, 10, 1},  {10, 290, 2},  {290, 290, 3}, {149, 149, 0},
      {151, 149, 1}, {149, 151, 2}, {151, 151, 3}, {150, 10, 1},  {10, 150, 2},
      {150, 290, 3}, {290, 150, 3}, {150, 150, 3}, {150, 149, 1}, {149, 150, 2},
  };
  for (const Pixel& p : exact) {
    EXPECT_EQ(map.Pixel(p.x, p.y), palette[p.owner]) << p.x << ", " << p.y;
  }

  epochField.SetText("0");  // ten samples: a winner moves at most 0.0015 a step
  demo.Train();
  for (int i = 0; i < 4; ++i) {
    EXPECT_GE(std::abs(layer().Wx()[i]), 1.48) << i;
    EXPECT_LE(std::abs(layer().Wx()[i]), 1.5) << i;
    EXPECT_GE(std::abs(layer().Wy()[i]), 1.48) << i;
    EXPECT_LE(std::abs(layer().Wy()[i]), 1.5) << i;
  }
  // Their circles, centred on the panel's corner pixels, show clipped.
  EXPECT_GT(ChangedIn(left, 0, 0, 6, 6), 0);
  EXPECT_GT(ChangedIn(left, 293, 0, 299, 6), 0);
  EXPECT_GT(ChangedIn(left, 0, 293, 6, 299), 0);
  EXPECT_GT(ChangedIn(left, 293, 293, 299, 299), 0);

  demo.DrawVoronoi();
  for (std::int32_t y = 10; y <= 290; ++y) {
    for (std::int32_t x = 10; x <= 290; ++x) {
      if (std::abs(x - 150) <= 2 || std::abs(y - 150) <= 2) continue;  // the borders
      const int owner = (x > 150 ? 1 : 0) + (y > 150 ? 2 : 0);
      ASSERT_EQ(map.Pixel(x, y), palette[owner]) << x << ", " << y;
    }
  }
}

}  // namespace
