#pragma once

// The window's objects of a training run, in memory, attached and reset:
// the fixture of Wendor's run tests.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "common/core/plot_panel.h"
#include "common/core/testing/fakes.h"
#include "common/core/testing/raster.h"
#include "multilayer/core/backprop_run.h"

// The panels live on the heap, so that the address sanitizer sees any write
// past their ends.
struct HeapPanels {
  std::unique_ptr<PlotPanel> left = std::make_unique<PlotPanel>();
  std::unique_ptr<PlotPanel> right = std::make_unique<PlotPanel>();
};

class BackpropRunFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    run.Attach(Io());
    run.InitNet();
  }

  BackpropIo Io() { return {&edtN, &edtEpoch, &edtIterCount, &imgL, &imgR, &notices}; }

  void TrainWith(const std::string& n, const std::string& epoch) {
    edtN.SetText(n);
    edtEpoch.SetText(epoch);
    run.Train();
  }

  // Draws made since the latest reseed.
  std::string CallsSinceSeed() const { return random.calls.substr(random.calls.rfind('S') + 1); }

  ScriptedRandom random;
  FakeField edtN, edtEpoch, edtIterCount;
  HeapPanels panels;
  PlotPanel& imgL = *panels.left;
  PlotPanel& imgR = *panels.right;
  RecordingNotices notices;
  BackpropRun run{random};
};
