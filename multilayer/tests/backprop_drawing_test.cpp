#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>

#include "common/core/testing/fakes.h"
#include "common/core/testing/raster.h"
#include "multilayer/core/backprop_run.h"

namespace {

// The run's panels without a reset: the network keeps its start-up zeros.
class DrawingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    run.Attach({&edtN, &edtEpoch, &edtIterCount, &imgL, &imgR, &notices});
    imgL.ClearPanel();
    imgL.SetPenWidth(2);
    imgR.ClearPanel();
    imgR.SetPenWidth(3);
    blank.ClearPanel();
  }

  // The extent of the pixels that differ from a cleared panel.
  struct Box {
    std::int32_t left = 300, top = 300, right = -1, bottom = -1;
  };
  Box Painted(const PlotPanel& panel) const {
    Box box;
    for (std::int32_t y = 0; y < 300; ++y) {
      for (std::int32_t x = 0; x < 300; ++x) {
        if (panel.Pixel(x, y) == blank.Pixel(x, y)) continue;
        box.left = std::min(box.left, x);
        box.right = std::max(box.right, x);
        box.top = std::min(box.top, y);
        box.bottom = std::max(box.bottom, y);
      }
    }
    return box;
  }

  ScriptedRandom random;
  FakeField edtN, edtEpoch, edtIterCount;
  PlotPanel imgL, imgR, blank;
  RecordingNotices notices;
  BackpropRun run{random};
};

TEST_F(DrawingTest, CrossIsTwoShortDiagonalsAroundItsPixel) {
  run.DrawCross(70, 0, 'B');
  for (const auto& [px, py] :
       {std::pair{220, 150}, {219, 149}, {221, 151}, {219, 151}, {221, 149}}) {
    EXPECT_EQ(imgL.Pixel(px, py), colours::Red) << px << "," << py;
  }
  // Exactly the two diagonals with the sample pen.
  PlotPanel expected;
  expected.ClearPanel();
  expected.SetPenWidth(2);
  expected.SetPenColor(colours::Red);
  expected.MoveToEx(219, 149);
  expected.LineTo(221, 151);
  expected.MoveToEx(219, 151);
  expected.LineTo(221, 149);
  EXPECT_TRUE(SamePixels(imgL, expected));

  run.DrawCross(-150, -150, 'A');  // partly off the panel: clipped
  EXPECT_EQ(imgL.Pixel(0, 0), colours::Green);
  EXPECT_EQ(imgL.Pixel(220, 150), colours::Red);
}

TEST_F(DrawingTest, CornerCellsOfTheMapSitInTheirBoxes) {
  // Halves round to even: 134.5 -> 134, 135.5 -> 136, -0.5 -> 0, -1.5 -> -2.
  struct Case {
    double p, q;
    char classLabel;
    std::int32_t left, top;  // the box, 12 pixels across
    Colour colour;
  };
  for (const Case c :
       {Case{-135, -135, 'A', 9, 9, colours::Green}, Case{135, 135, 'B', 279, 279, colours::Red},
        Case{0, 0, 'B', 144, 144, colours::Red}, Case{134.5, -0.5, 'A', 278, 144, colours::Green},
        Case{135.5, -1.5, 'B', 280, 142, colours::Red}}) {
    imgR.ClearPanel();
    run.DrawCircle(c.p, c.q, c.classLabel);
    const std::int32_t cx = c.left + 6;
    const std::int32_t cy = c.top + 6;
    EXPECT_EQ(imgR.Pixel(cx, cy), colours::White) << c.p << "," << c.q;
    // The outline runs along the box's first and last columns and rows.
    EXPECT_EQ(imgR.Pixel(c.left, cy), c.colour) << c.p << "," << c.q;
    EXPECT_EQ(imgR.Pixel(c.left + 11, cy), c.colour) << c.p << "," << c.q;
    EXPECT_EQ(imgR.Pixel(cx, c.top), c.colour) << c.p << "," << c.q;
    EXPECT_EQ(imgR.Pixel(cx, c.top + 11), c.colour) << c.p << "," << c.q;
    // Exactly the ellipse of that box with the map's pen.
    PlotPanel expected;
    expected.ClearPanel();
    expected.SetPenWidth(3);
    expected.SetPenColor(c.colour);
    expected.Ellipse(c.left, c.top, c.left + 12, c.top + 12);
    EXPECT_TRUE(SamePixels(imgR, expected)) << c.p << "," << c.q;
  }
}

// The colour of a map cell's outline, at the left edge of its box.
Colour CellColour(const PlotPanel& panel, std::int32_t a, std::int32_t b) {
  return panel.Pixel(144 + 15 * b, 150 + 15 * a);
}

TEST_F(DrawingTest, OutputOfExactlyOneHalfCountsAsB) {
  struct Case {
    double outputBias;
    Colour colour;
  };
  for (const Case c :
       {Case{0.0, colours::Red}, Case{1e-9, colours::Green}, Case{-1e-9, colours::Red}}) {
    TwoLayerNetwork::State values = run.Network().Values();
    values.V[0] = c.outputBias;
    run.SetNetwork(TwoLayerNetwork(values));
    run.DrawDecisionMap();
    for (std::int32_t a = -9; a <= 9; ++a) {
      for (std::int32_t b = -9; b <= 9; ++b) {
        ASSERT_EQ(CellColour(imgR, a, b), c.colour)
            << "bias " << c.outputBias << " cell " << a << "," << b;
        ASSERT_EQ(imgR.Pixel(150 + 15 * b, 150 + 15 * a), colours::White);
      }
    }
  }
}

TEST_F(DrawingTest, MapIsTheGridOfCirclesRowByRow) {
  // With zero weights every cell is 'B'; later circles cover earlier ones
  // where they touch, so the order shows as well.
  run.DrawDecisionMap();
  PlotPanel expected;
  expected.ClearPanel();
  expected.SetPenWidth(3);
  BackpropIo io{&edtN, &edtEpoch, &edtIterCount, &imgL, &expected, &notices};
  BackpropRun reference(random);
  reference.Attach(io);
  for (std::int32_t a = -9; a <= 9; ++a) {
    for (std::int32_t b = -9; b <= 9; ++b) reference.DrawCircle(15.0 * b, 15.0 * a, 'B');
  }
  EXPECT_TRUE(SamePixels(imgR, expected));
}

TEST_F(DrawingTest, MapColumnsFollowTheFirstInputAndRowsTheSecond) {
  // One neuron that only sees x1, then one that only sees x2: the map is
  // green right of the middle column, then below the middle row.
  TwoLayerNetwork::State values = run.Network().Values();
  values.N = 1;
  values.V[0] = -5.0;
  values.V[1] = 10.0;
  for (const int input : {1, 2}) {
    values.W[1][1] = input == 1 ? 20.0 : 0.0;
    values.W[2][1] = input == 2 ? 20.0 : 0.0;
    run.SetNetwork(TwoLayerNetwork(values));
    run.DrawDecisionMap();
    for (std::int32_t a = -9; a <= 9; ++a) {
      for (std::int32_t b = -9; b <= 9; ++b) {
        const bool green = (input == 1 ? b : a) > 0;
        ASSERT_EQ(CellColour(imgR, a, b), green ? colours::Green : colours::Red)
            << "input " << input << " cell " << a << "," << b;
      }
    }
  }
  // The map leaves the last grid point in the input, a = b = 9.
  EXPECT_EQ(run.Network().x()[1], 9 / 2.5);
  EXPECT_EQ(run.Network().x()[2], 9 / 2.5);
}

TEST_F(DrawingTest, MapClearsThePanelFirst) {
  imgR.SetPenColor(colours::Black);
  imgR.MoveToEx(0, 0);
  imgR.LineTo(299, 4);
  run.DrawDecisionMap();
  const Box box = Painted(imgR);
  EXPECT_GE(box.top, 7);
  EXPECT_GE(box.left, 7);
}

}  // namespace
