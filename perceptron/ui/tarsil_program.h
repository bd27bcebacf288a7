#pragma once

#include <memory>

#include "common/core/random_source.h"
#include "common/ui/about/info_form.h"
#include "common/ui/program/command_line.h"
#include "perceptron/core/perceptron_trainer.h"
#include "perceptron/ui/tarsil_form.h"

namespace tarsil {

// Program Tarsil, as common/ui/program/command_line.h lays a program out:
// the trainer is the demo's state.
struct TarsilProgram {
  ClockRandom random;
  PerceptronTrainer trainer{random};
  std::unique_ptr<TpForm> pForm;
  std::unique_ptr<TInfoForm> InfoForm;
};

extern const ProgramDescription TarsilDescription;
std::unique_ptr<TarsilProgram> CreateTarsil(const ProgramOptions& options = {});

}  // namespace tarsil
