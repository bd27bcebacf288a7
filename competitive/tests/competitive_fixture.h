#pragma once

// What Mureth's core tests share: the layer with scripted draws, the
// window's objects with a demo attached to them, and an epoch trained with
// nobody watching.

#include <gtest/gtest.h>

#include <cstdint>

#include "common/core/plot_panel.h"
#include "common/core/progress_sink.h"
#include "common/core/testing/fakes.h"
#include "competitive/core/competitive_demo.h"
#include "competitive/core/prototype_layer.h"
#include "competitive/tests/mureth_rig.h"

// The uniform draw that gives the random coordinate v = (U - 0.5) * 3.
inline double UniformFor(double v) { return v / 3.0 + 0.5; }

// One epoch of the layer, with no sink to ask.
inline void TrainOneEpoch(PrototypeLayer& layer) {
  ProgressTicker unwatched(nullptr, 0);
  layer.TrainEpoch(unwatched);
}

// A layer on its own, drawing scripted numbers, and a panel to draw on.
class LayerFixture : public ::testing::Test {
 protected:
  void Place(std::int32_t index, double x, double y) {
    PrototypeLayer::State values = layer.Values();
    values.Wx[index] = x;
    values.Wy[index] = y;
    layer = PrototypeLayer(random, values);
  }
  void ScriptSample(double x, double y) {
    random.uniforms.push_back(UniformFor(x));
    random.uniforms.push_back(UniformFor(y));
  }

  ScriptedRandom random;
  PrototypeLayer layer{random};
  PlotPanel panel;
};

class MurethFixture : public ::testing::Test, protected ScriptedMureth {};
