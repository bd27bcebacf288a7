#pragma once

// Tarsil's window objects in memory with a trainer attached to them: the rig
// of the tests and the benchmarks.

#include "common/core/plot_panel.h"
#include "common/core/progress_sink.h"
#include "common/core/random_source.h"
#include "common/core/testing/fakes.h"
#include "perceptron/core/perceptron_trainer.h"

struct TarsilRig {
  explicit TarsilRig(RandomSource& random, ProgressSink* progress = nullptr) : trainer(random) {
    trainer.Attach({&epochField, &rateField, &plot, &report, &notices, progress, &separator});
  }

  FakeField epochField;
  FakeField rateField;
  PlotPanel plot;
  VectorReport report;
  RecordingNotices notices;
  SeparatorChar separator = '.';  // the window's, as a test sets it
  PerceptronTrainer trainer;
};

// The rig drawing from a source of its own.
template <class Random>
using TarsilRigWith = RigWith<Random, TarsilRig>;
