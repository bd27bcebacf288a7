#include "multilayer/core/hidden_lines.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <limits>
#include <string>
#include <vector>

#include "common/core/random_source.h"
#include "common/core/testing/colour_vision.h"
#include "multilayer/tests/backprop_run_fixture.h"

namespace {

struct Neuron {
  double w0, w1, w2, v;
};

TwoLayerNetwork NetworkOf(const std::vector<Neuron>& neurons) {
  TwoLayerNetwork::State s;
  s.N = static_cast<std::int32_t>(neurons.size());
  for (std::size_t i = 0; i < neurons.size(); ++i) {
    s.W[0][i + 1] = neurons[i].w0;
    s.W[1][i + 1] = neurons[i].w1;
    s.W[2][i + 1] = neurons[i].w2;
    s.V[i + 1] = neurons[i].v;
  }
  return TwoLayerNetwork(s);
}

bool OnBorder(double x, double y) {
  constexpr double e = 1e-9;
  const bool inside = x > -e && x < 300 + e && y > -e && y < 300 + e;
  const bool edge =
      std::abs(x) < e || std::abs(x - 300) < e || std::abs(y) < e || std::abs(y - 300) < e;
  return inside && edge;
}

// Whether the net input of neuron j takes both signs on the panel; as it is
// linear, its corners tell.
bool SwitchesOnPanel(const TwoLayerNetwork& net, std::int32_t j) {
  int positive = 0, negative = 0;
  for (const double x : {0.0, 300.0})
    for (const double y : {0.0, 300.0}) {
      const double z = NetInputAtPixel(net, j, x, y);
      positive += z > 0 ? 1 : 0;
      negative += z < 0 ? 1 : 0;
    }
  return positive > 0 && negative > 0;
}

// The segment runs where its neuron switches: the net input is zero along
// it (well within a pixel) and has opposite signs a pixel to either side;
// it spans the panel from border to border.
void ExpectSwitchesAlong(const TwoLayerNetwork& net, const HiddenLine& line) {
  SCOPED_TRACE("neuron " + std::to_string(line.neuron));
  EXPECT_TRUE(OnBorder(line.x0, line.y0)) << line.x0 << ", " << line.y0;
  EXPECT_TRUE(OnBorder(line.x1, line.y1)) << line.x1 << ", " << line.y1;
  const double dx = line.x1 - line.x0, dy = line.y1 - line.y0;
  const double length = std::hypot(dx, dy);
  ASSERT_GT(length, 0.0);
  // One pixel across the line, either way.
  const double nx = -dy / length, ny = dx / length;
  const double w = std::hypot(net.W()[1][line.neuron], net.W()[2][line.neuron]);
  for (int k = 0; k <= 10; ++k) {
    const double x = line.x0 + dx * k / 10.0, y = line.y0 + dy * k / 10.0;
    // The net input over its slope per pixel: the distance in pixels.
    EXPECT_LT(std::abs(NetInputAtPixel(net, line.neuron, x, y)) * 37.5 / w, 1e-6) << k;
    const double ahead = NetInputAtPixel(net, line.neuron, x + nx, y + ny);
    const double behind = NetInputAtPixel(net, line.neuron, x - nx, y - ny);
    EXPECT_LT(ahead * behind, 0.0) << k;
  }
  EXPECT_EQ(line.colour,
            net.V()[line.neuron] > 0 ? hidden_lines::Positive : hidden_lines::Negative);
}

TEST(HiddenLines, EachSegmentLiesWhereItsNeuronSwitchesAndNoneWhereItDoesNot) {
  // Networks whose lines cross the panel or miss it, at every slope.
  ClockRandom random;
  random.Seed(3);
  for (const double scale : {1.0, 4.0, 10.0}) {
    TwoLayerNetwork::State s;
    s.N = 40;
    for (std::int32_t j = 1; j <= s.N; ++j) {
      // The bias moves the line from the centre.
      s.W[0][j] = scale * (2 * random.Uniform() - 1);
      for (int i = 1; i < 3; ++i) s.W[i][j] = 2 * random.Uniform() - 1;
      s.V[j] = 2 * random.Uniform() - 1;
    }
    const TwoLayerNetwork net(s);
    const std::vector<HiddenLine> lines = HiddenNeuronLines(net);
    std::vector<bool> drawn(s.N + 1, false);
    for (const HiddenLine& line : lines) {
      ExpectSwitchesAlong(net, line);
      drawn[line.neuron] = true;
    }
    int missing = 0;
    for (std::int32_t j = 1; j <= s.N; ++j) {
      EXPECT_EQ(drawn[j], SwitchesOnPanel(net, j)) << "scale " << scale << ", neuron " << j;
      missing += drawn[j] ? 0 : 1;
    }
    if (scale > 1) {
      EXPECT_GT(missing, 0) << "scale " << scale;  // the case is there
    }
    EXPECT_LT(missing, s.N) << "scale " << scale;
  }
}

TEST(HiddenLines, KnownNeurons) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  struct Case {
    const char* what;
    Neuron neuron;
    bool drawn;
    HiddenLine line;
  };
  const Case cases[] = {
      // x1 = 1 is column 187.5; x2 = -2 is row 75.
      {"upright", {-1, 1, 0, 0.5}, true, {1, 187.5, 0, 187.5, 300, hidden_lines::Positive}},
      {"level", {2, 0, 1, -0.5}, true, {1, 0, 75, 300, 75, hidden_lines::Negative}},
      {"the diagonal", {0, 1, -1, 2}, true, {1, 0, 0, 300, 300, hidden_lines::Positive}},
      {"beyond the right edge", {-4.5, 1, 0, 1}, false, {}},
      {"through one corner only", {-8, 1, 1, 1}, false, {}},
      {"zero input weights", {1, 0, 0, 1}, false, {}},
      {"all weights zero", {0, 0, 0, 1}, false, {}},
      {"zero output weight", {0, 1, 0, 0}, false, {}},
      {"a weight not a number", {nan, 1, 0, 1}, false, {}},
      {"an infinite weight", {0, inf, 1, 1}, false, {}},
      {"an output weight not a number", {0, 1, 0, nan}, false, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::vector<HiddenLine> lines = HiddenNeuronLines(NetworkOf({c.neuron}));
    ASSERT_EQ(lines.size(), c.drawn ? 1u : 0u);
    if (!c.drawn) continue;
    const HiddenLine& got = lines[0];
    EXPECT_EQ(got.neuron, 1);
    EXPECT_EQ(got.colour, c.line.colour);
    // Either way along the line.
    const bool same = std::abs(got.x0 - c.line.x0) + std::abs(got.y0 - c.line.y0) < 1e-9;
    const HiddenLine& want = c.line;
    EXPECT_NEAR(same ? got.x0 : got.x1, want.x0, 1e-9);
    EXPECT_NEAR(same ? got.y0 : got.y1, want.y0, 1e-9);
    EXPECT_NEAR(same ? got.x1 : got.x0, want.x1, 1e-9);
    EXPECT_NEAR(same ? got.y1 : got.y0, want.y1, 1e-9);
  }
}

TEST(HiddenLines, OnlyTheNeuronsInUse) {
  TwoLayerNetwork::State s;
  for (std::int32_t j = 0; j < TwoLayerNetwork::Width; ++j) {
    s.W[1][j] = 1;
    s.V[j] = 1;
  }
  for (const auto& [n, count] : std::vector<std::pair<std::int32_t, std::size_t>>{
           {-3, 0}, {0, 0}, {2, 2}, {TwoLayerNetwork::MaxHidden + 9, TwoLayerNetwork::MaxHidden}}) {
    s.N = n;
    const std::vector<HiddenLine> lines = HiddenNeuronLines(TwoLayerNetwork(s));
    ASSERT_EQ(lines.size(), count) << n;
    for (std::size_t i = 0; i < lines.size(); ++i)
      EXPECT_EQ(lines[i].neuron, static_cast<std::int32_t>(i + 1));
  }
}

TEST(HiddenLines, TheTwoColoursStayApartForEveryDichromat) {
  for (const vision::Eye eye : vision::Dichromacies) {
    const double distance = vision::Distance(hidden_lines::Positive, hidden_lines::Negative, eye);
    EXPECT_GE(distance, 20.0) << vision::EyeName(eye);
    std::printf("Wendor's hidden-neuron lines, %s: %.1f\n", vision::EyeName(eye), distance);
  }
}

// The lines use the painted map's own mapping: with one neuron whose output
// is A exactly where its net input is positive, every map cell on one side
// of the segment is A and every cell on the other B.
class HiddenLinesOnTheMap : public BackpropRunFixture {};

TEST_F(HiddenLinesOnTheMap, TheMapChangesClassAcrossTheLine) {
  TwoLayerNetwork::State s;
  s.N = 1;
  s.W[0][1] = 0.37;
  s.W[1][1] = 1.0;
  s.W[2][1] = -0.43;
  s.V[1] = 8.0;
  s.V[0] = -4.0;  // the output is above 0.5 where the neuron's is
  run.SetNetwork(TwoLayerNetwork(s));
  run.DrawDecisionMap();
  const std::vector<HiddenLine> lines = HiddenNeuronLines(run.Network());
  ASSERT_EQ(lines.size(), 1u);
  const HiddenLine& line = lines[0];
  int a = 0, b = 0, sameSide = 0;
  for (int row = -9; row <= 9; ++row) {
    for (int column = -9; column <= 9; ++column) {
      SCOPED_TRACE(std::to_string(row) + ", " + std::to_string(column));
      // The net input at the grid point, in the map's own units.
      const double z = s.W[0][1] + s.W[1][1] * column / 2.5 + s.W[2][1] * row / 2.5;
      const int x = 150 + 15 * column, y = 150 + 15 * row;
      EXPECT_EQ(imgR.Pixel(x - 5, y), z > 0 ? colours::Green : colours::Red);
      // Which side of the segment the cell's centre lies on.
      const double side = (line.x1 - line.x0) * (y - line.y0) - (line.y1 - line.y0) * (x - line.x0);
      (z > 0 ? a : b) += 1;
      sameSide += (side > 0) == (z > 0) ? 1 : 0;
    }
  }
  // The A cells all on one side, the B cells all on the other.
  EXPECT_TRUE(sameSide == 0 || sameSide == DecisionGrid::MapCells) << sameSide;
  EXPECT_GT(a, 20);
  EXPECT_GT(b, 20);
}

}  // namespace
