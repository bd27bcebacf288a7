// The layer's arithmetic, bit for bit: every expression is formed with a
// 64-bit significand and rounded to double once, where its result is stored.

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

#include "common/core/testing/fakes.h"
#include "competitive/core/prototype_layer.h"
#include "competitive/tests/competitive_fixture.h"

namespace {

using Extended = long double;

// The layer's rules written out on their own: each line forms one expression
// in extended precision and assigns it to a double.
class ExtendedModel {
 public:
  explicit ExtendedModel(std::int32_t count) : count_(count), wx_(count), wy_(count) {}

  double Coordinate(double u) const {
    const Extended centred = static_cast<Extended>(u) - 0.5L;
    const double coordinate = centred * 3.0L;
    return coordinate;
  }
  void Place(const std::vector<double>& uniforms) {
    for (std::int32_t i = 0; i < count_; ++i) {
      wx_[i] = Coordinate(uniforms[2 * i]);
      wy_[i] = Coordinate(uniforms[2 * i + 1]);
    }
  }
  // One sample: its winner (0-based) moves towards it.
  std::int32_t Step(double u1, double u2) {
    px_ = Coordinate(u1);
    py_ = Coordinate(u2);
    double best = 1e38;
    std::int32_t winner = -1;
    for (std::int32_t k = 0; k < count_; ++k) {
      const double dx = static_cast<Extended>(px_) - static_cast<Extended>(wx_[k]);
      const double dy = static_cast<Extended>(py_) - static_cast<Extended>(wy_[k]);
      const Extended sum = static_cast<Extended>(dx) * static_cast<Extended>(dx) +
                           static_cast<Extended>(dy) * static_cast<Extended>(dy);
      const double d = sum;
      if (!(d > best)) {
        best = d;
        winner = k;
      }
    }
    const Extended rate = PrototypeLayer::LearningRate;
    const Extended stepX = (static_cast<Extended>(px_) - wx_[winner]) * rate;
    wx_[winner] = stepX + wx_[winner];
    const Extended stepY = (static_cast<Extended>(py_) - wy_[winner]) * rate;
    wy_[winner] = stepY + wy_[winner];
    return winner;
  }

  double Wx(std::int32_t i) const { return wx_[i]; }
  double Wy(std::int32_t i) const { return wy_[i]; }
  double Px() const { return px_; }
  double Py() const { return py_; }

 private:
  std::int32_t count_;
  std::vector<double> wx_;
  std::vector<double> wy_;
  double px_ = 0.0;
  double py_ = 0.0;
};

std::uint64_t Bits(double value) { return std::bit_cast<std::uint64_t>(value); }

// Uniform draws with full significands at every scale from 2^-12 to 1, so
// that (U - 0.5) * 3 and the differences to the prototypes carry more bits
// than a double holds; every other draw sits on the 2^-53 grid.
std::vector<double> Draws(std::size_t count, std::uint64_t seed) {
  std::mt19937_64 engine(seed);
  std::vector<double> draws;
  for (std::size_t i = 0; i < count; ++i) {
    const std::uint64_t significand = engine() >> 11;
    if (i % 2 == 0) {
      draws.push_back(static_cast<double>(significand) * 0x1.0p-53);
    } else {
      const int scale = static_cast<int>(engine() % 12);  // [2^-scale-1, 2^-scale)
      draws.push_back(std::ldexp(static_cast<double>(significand | (1ull << 52)), -53 - scale));
    }
  }
  return draws;
}

// A few thousand samples, one per epoch, each checked bit for bit against the
// model: the sample, the winner's move and every other prototype.
TEST(PrototypeArithmetic, TrainingMatchesTheExtendedModelBitForBit) {
  for (const std::int32_t count : {9, 32}) {
    SCOPED_TRACE(count);
    constexpr std::size_t Steps = 4000;
    const std::vector<double> draws = Draws(2 * count + 2 * Steps, 2024u + count);
    ScriptedRandom random;
    random.uniforms.assign(draws.begin(), draws.end());
    PrototypeLayer layer(random);
    layer.SetClassCount(count);
    layer.SetEpochSize(0);  // one sample an epoch
    layer.InitPrototypes();
    ExtendedModel model(count);
    model.Place(draws);

    int moved = 0;
    for (std::size_t step = 0; step < Steps; ++step) {
      const std::size_t at = 2 * count + 2 * step;
      const std::int32_t winner = model.Step(draws[at], draws[at + 1]);
      TrainOneEpoch(layer);
      ASSERT_EQ(Bits(layer.Px()), Bits(model.Px())) << "step " << step;
      ASSERT_EQ(Bits(layer.Py()), Bits(model.Py())) << "step " << step;
      for (std::int32_t i = 0; i < count; ++i) {
        ASSERT_EQ(Bits(layer.Wx()[i]), Bits(model.Wx(i))) << "step " << step << ", prototype " << i;
        ASSERT_EQ(Bits(layer.Wy()[i]), Bits(model.Wy(i))) << "step " << step << ", prototype " << i;
      }
      moved += winner >= 0;
    }
    EXPECT_EQ(moved, static_cast<int>(Steps));
    EXPECT_TRUE(random.uniforms.empty());
  }
}

struct NearTieCase {
  double u1, u2;  // the sample's draws
  double ax, ay;  // prototype 1
  double bx, by;  // prototype 2, at nearly the same squared distance
  std::int32_t winner;
};

// Two prototypes at nearly the same squared distance from the sample. The
// winner is decided by the squared distances as stored doubles of their
// extended sums: plain double arithmetic picks the other prototype in every
// case, and so does comparing the unrounded extended sums in the first two,
// where the stored distances tie and the later prototype takes the tie.
TEST(PrototypeArithmetic, NearTiesAreDecidedByTheStoredExtendedDistance) {
  const NearTieCase cases[] = {
      {0x1.827c341c194bdp-1, 0x1.2d2abd72a8905p-1, 0x1.a0f153eed8eap-5, 0x1.082875ea5d45bp-1,
       0x1.040e6cf357bc2p+0, -0x1.cbca9d7ac947cp-2, 2},
      {0x1.15e903d80b835p-1, 0x1.cb7c074a60a8cp-3, 0x1.2fa46d0f3c075p+0, 0x1.31de06de08254p-3,
       0x1.1acac3e3ee0a6p+0, 0x1.d8ab5038780d4p-3, 2},
      {0x1.bbb80c51d18p-8, 0x1.e98fad880199ep-2, -0x1.0bd68aefae7bp-4, 0x1.7d98fc7ef2424p+0,
       0x1.3a0627de6836p-4, 0x1.593b315210d74p+0, 1},
      {0x1.7887884f68b2cp-2, 0x1.4b46334848c96p-2, 0x1.78bc899889ecp+0, 0x1.0a3d984ac0becp+0,
       0x1.2c2e981018addp+0, 0x1.56cb89d331fdp+0, 1},
  };
  for (const NearTieCase& c : cases) {
    SCOPED_TRACE(c.u1);
    ScriptedRandom random;
    random.uniforms = {c.u1, c.u2};
    PrototypeLayer::State values;
    values.ClassCount = 2;
    values.Wx[0] = c.ax;
    values.Wy[0] = c.ay;
    values.Wx[1] = c.bx;
    values.Wy[1] = c.by;
    PrototypeLayer layer(random, values);
    EXPECT_EQ(layer.FindWinner(), c.winner);
  }
}

}  // namespace
