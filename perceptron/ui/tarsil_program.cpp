#include "perceptron/ui/tarsil_program.h"

std::unique_ptr<TarsilProgram> CreateTarsil() {
  auto program = std::make_unique<TarsilProgram>();
  program->pForm = std::make_unique<TpForm>(program->trainer);
  program->InfoForm = std::make_unique<TInfoForm>(nullptr, TpForm::AboutText);
  return program;
}
