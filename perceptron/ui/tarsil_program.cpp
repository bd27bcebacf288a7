#include "perceptron/ui/tarsil_program.h"

#include "common/ui/look/button_texts.h"

namespace tarsil {

const ProgramDescription TarsilDescription{
    "Tarsil",
    "1.1",
    "Tarsil uczy jeden neuron (perceptron) prostej, która oddziela dwie grupy punktów.",
    hints::Info,
    false,
    false};

std::unique_ptr<TarsilProgram> CreateTarsil(const ProgramOptions& options) {
  auto program = std::make_unique<TarsilProgram>();
  // Before the window: its creation runs the first reset, which seeds.
  if (options.seed) program->random.FixSeed(*options.seed);
  program->trainer.SetSafeColours(options.safeColours);
  program->pForm = std::make_unique<TpForm>(program->trainer);
  program->pForm->StartZoomed(options.zoom);
  program->InfoForm = std::make_unique<TInfoForm>(nullptr, TpForm::AboutText);
  return program;
}

}  // namespace tarsil
