#pragma once

#include <memory>

#include "common/core/random_source.h"
#include "common/ui/about/info_form.h"
#include "common/ui/program/command_line.h"
#include "multilayer/core/backprop_run.h"
#include "multilayer/ui/wendor_form.h"

namespace wendor {

// Program Wendor, as common/ui/program/command_line.h lays a program out:
// the training run is the demo's state.
struct WendorProgram {
  ClockRandom random;
  BackpropRun run{random};
  std::unique_ptr<TpForm> pForm;
  std::unique_ptr<TInfoForm> InfoForm;
};

extern const ProgramDescription WendorDescription;
std::unique_ptr<WendorProgram> CreateWendor(const ProgramOptions& options = {});

}  // namespace wendor
