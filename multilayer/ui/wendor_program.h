#pragma once

#include "common/ui/program/program_parts.h"
#include "multilayer/core/backprop_run.h"
#include "multilayer/ui/tp_form.h"

namespace wendor {

// Program Wendor, as common/ui/program/program_parts.h lays a program out:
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
