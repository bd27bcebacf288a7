#pragma once

// The window's objects of a training run, in memory, attached and reset:
// the fixture of Wendor's run tests.

#include <gtest/gtest.h>

#include <string>

#include "common/core/testing/fakes.h"
#include "common/core/testing/raster.h"
#include "multilayer/core/backprop_run.h"
#include "multilayer/tests/wendor_rig.h"

class BackpropRunFixture : public ::testing::Test,
                           protected OwnRandom<ScriptedRandom>,
                           protected WendorRig {
 protected:
  BackpropRunFixture() : WendorRig(random) {}

  void SetUp() override { run.InitNet(); }

  void TrainWith(const std::string& n, const std::string& epoch) {
    edtN.SetText(n);
    edtEpoch.SetText(epoch);
    run.Train();
  }

  // Draws made since the latest reseed.
  std::string CallsSinceSeed() const { return random.calls.substr(random.calls.rfind('S') + 1); }
};
