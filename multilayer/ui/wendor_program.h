#pragma once

#include <memory>

#include "common/core/random_source.h"
#include "common/ui/program/command_line.h"
#include "common/ui/about/info_form.h"
#include "multilayer/core/backprop_run.h"
#include "multilayer/ui/tp_form.h"

namespace wendor {

// Everything program Wendor consists of, in the order it comes to life: the
// generator and the training run (the demo's state, for the program's whole
// life), the main window, and the start-up about box that is never shown.
struct WendorProgram {
  ClockRandom random;
  BackpropRun run{random};
  std::unique_ptr<TpForm> pForm;
  std::unique_ptr<TInfoForm> InfoForm;
};

// What --help and --version say about Wendor.
extern const ProgramDescription WendorDescription;

// Builds the program as it starts, with the main window not yet shown;
// `options` come from the command line. main and the window tests start it
// the same way.
std::unique_ptr<WendorProgram> CreateWendor(const ProgramOptions& options = {});

}  // namespace wendor
