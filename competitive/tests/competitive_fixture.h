#pragma once

// What Mureth's core tests share: the layer with scripted draws, the
// window's objects with a demo attached to them, and an epoch trained with
// nobody watching.

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

#include "common/core/plot_panel.h"
#include "common/core/progress_sink.h"
#include "common/core/testing/fakes.h"
#include "competitive/core/competitive_demo.h"
#include "competitive/core/prototype_layer.h"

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

// The window's objects in memory with a demo attached to them, drawing from
// `random`. The panels live on the heap, so that the address sanitizer sees
// any write past one.
struct MurethRig {
  explicit MurethRig(RandomSource& random, ProgressSink* progress = nullptr) : demo(random) {
    demo.Attach({&epochField, &classField, &left, &right, &notices, progress});
  }
  // The same, with the demo's layer starting from `values`.
  MurethRig(RandomSource& random, const PrototypeLayer::State& values,
            ProgressSink* progress = nullptr)
      : demo(random, values) {
    demo.Attach({&epochField, &classField, &left, &right, &notices, progress});
  }

  FakeField epochField;
  FakeField classField;
  std::unique_ptr<PlotPanel> leftPanel = std::make_unique<PlotPanel>();
  std::unique_ptr<PlotPanel> rightPanel = std::make_unique<PlotPanel>();
  PlotPanel& left = *leftPanel;
  PlotPanel& right = *rightPanel;
  RecordingNotices notices;
  CompetitiveDemo demo;
};

// The rig with scripted draws of its own, for fixtures and side-by-side runs.
struct ScriptedMureth : OwnRandom<ScriptedRandom>, MurethRig {
  explicit ScriptedMureth(ProgressSink* progress = nullptr) : MurethRig(random, progress) {}
};

class MurethFixture : public ::testing::Test, protected ScriptedMureth {};
