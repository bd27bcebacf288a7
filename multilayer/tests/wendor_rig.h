#pragma once

// Wendor's window objects in memory with a run attached to them: the rig of
// the tests, the seeded runs and the benchmarks. No test framework, so that
// any program can hold one.

#include <memory>

#include "common/core/plot_panel.h"
#include "common/core/progress_sink.h"
#include "common/core/random_source.h"
#include "common/core/testing/fakes.h"
#include "multilayer/core/backprop_run.h"

// The panels live on the heap, so that the address sanitizer sees any write
// past their ends.
struct HeapPanels {
  std::unique_ptr<PlotPanel> left = std::make_unique<PlotPanel>();
  std::unique_ptr<PlotPanel> right = std::make_unique<PlotPanel>();
};

struct WendorRig {
  explicit WendorRig(RandomSource& random, ProgressSink* progress = nullptr) : run(random) {
    run.Attach(Io(progress));
  }

  BackpropIo Io(ProgressSink* progress = nullptr) {
    return {&edtN, &edtEpoch, &edtIterCount, &imgL, &imgR, &notices, progress};
  }

  FakeField edtN;
  FakeField edtEpoch;
  FakeField edtIterCount;
  HeapPanels panels;
  PlotPanel& imgL = *panels.left;
  PlotPanel& imgR = *panels.right;
  RecordingNotices notices;
  BackpropRun run;
};

// The rig drawing from a source of its own.
template <class Random>
using WendorRigWith = RigWith<Random, WendorRig>;
