#pragma once

// Mureth's window objects in memory with a demo attached to them: the rig of
// the tests, the seeded runs and the benchmarks. No test framework, so that
// any program can hold one.

#include <memory>

#include "common/core/plot_panel.h"
#include "common/core/progress_sink.h"
#include "common/core/random_source.h"
#include "common/core/testing/fakes.h"
#include "competitive/core/competitive_demo.h"
#include "competitive/core/prototype_layer.h"

// The demo draws from `random`. The panels live on the heap, so that the
// address sanitizer sees any write past one.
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

// The rig drawing from a source of its own.
template <class Random>
using MurethRigWith = RigWith<Random, MurethRig>;

// The rig with scripted draws of its own, for fixtures and side-by-side runs.
struct ScriptedMureth : MurethRigWith<ScriptedRandom> {
  explicit ScriptedMureth(ProgressSink* progress = nullptr) : RigWith(ScriptedRandom{}, progress) {}
};
