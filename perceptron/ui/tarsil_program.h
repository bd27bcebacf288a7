#pragma once

#include <memory>

#include "common/core/random_source.h"
#include "common/ui/program/command_line.h"
#include "common/ui/about/info_form.h"
#include "perceptron/core/perceptron_trainer.h"
#include "perceptron/ui/tp_form.h"

namespace tarsil {

// Everything program Tarsil consists of, in the order it comes to life: the
// generator and the trainer (the demo's state, for the program's whole
// life), the main window, and the start-up about box that is never shown.
struct TarsilProgram {
  ClockRandom random;
  PerceptronTrainer trainer{random};
  std::unique_ptr<TpForm> pForm;
  std::unique_ptr<TInfoForm> InfoForm;
};

// What --help and --version say about Tarsil.
extern const ProgramDescription TarsilDescription;

// Builds the program as it starts, with the main window not yet shown;
// `options` come from the command line. main and the window tests start it
// the same way.
std::unique_ptr<TarsilProgram> CreateTarsil(const ProgramOptions& options = {});

}  // namespace tarsil
