#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "common/core/fp_error.h"
#include "common/core/plot_panel.h"
#include "common/core/testing/fakes.h"
#include "common/core/testing/raster.h"
#include "perceptron/core/perceptron_trainer.h"
#include "perceptron/tests/tarsil_rig.h"

// Scripted draws that make Gauss(0.075) give a known value: U1 = e^-2 makes
// r = 0.075 * sqrt(4) = 0.15, and U2 picks cos = 1, -1 or (nearly) 0.
inline const double kU1ForRadius015 = std::exp(-2.0);
enum class Offset { Plus, Minus, None };

inline double OffsetValue(Offset offset) {
  switch (offset) {
    case Offset::Plus: return 0.15;
    case Offset::Minus: return -0.15;
    case Offset::None: return 0.0;
  }
  return 0.0;
}

class TrainerTest : public ::testing::Test,
                    protected OwnRandom<ScriptedRandom>,
                    protected TarsilRig {
 protected:
  TrainerTest() : TarsilRig(random) {}

  // The fixture's trainer bound to other fields or another plot.
  void Attach(TextField& epoch, TextField& rate, PlotPanel& panel,
              ProgressSink* progress = nullptr) {
    trainer.Attach({&epoch, &rate, &panel, &report, &notices, progress, &separator});
  }

  // A reset whose own draws are forgotten, so that a test sees only its own.
  void Reset() {
    trainer.InitNet();
    random.calls.clear();
  }

  void ScriptCoordinate(Offset offset) {
    random.uniforms.push_back(kU1ForRadius015);
    random.uniforms.push_back(offset == Offset::Plus ? 0.0 : offset == Offset::Minus ? 0.5 : 0.25);
  }
  // One sample: x[1] = centre + o1, x[2] = centre + o2.
  void ScriptSample(Offset o1, Offset o2) {
    ScriptCoordinate(o1);
    ScriptCoordinate(o2);
  }

  std::vector<Colour> Raster() const { return RasterOf(plot); }

  // Pixels of `colour` in the square of half-width `half` around (cx, cy).
  int CountAround(std::int32_t cx, std::int32_t cy, std::int32_t half, Colour colour) const {
    int count = 0;
    for (std::int32_t y = cy - half; y <= cy + half; ++y) {
      for (std::int32_t x = cx - half; x <= cx + half; ++x) {
        if (x >= 0 && y >= 0 && x < PlotPanel::Size && y < PlotPanel::Size &&
            plot.Pixel(x, y) == colour) {
          ++count;
        }
      }
    }
    return count;
  }
};

// The text of the floating-point failure that `action` ends with.
inline std::string FailureText(const std::function<void()>& action) {
  try {
    action();
  } catch (const FloatingPointError& failure) {
    return failure.what();
  }
  return "no failure";
}

inline std::string Draws(int samples) { return std::string(4 * samples, 'U') + "I"; }
