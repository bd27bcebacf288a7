#include "multilayer/ui/wendor_program.h"

namespace wendor {

std::unique_ptr<WendorProgram> CreateWendor() {
  auto program = std::make_unique<WendorProgram>();
  program->pForm = std::make_unique<TpForm>(program->run);
  program->InfoForm = std::make_unique<TInfoForm>(nullptr, TpForm::AboutText);
  return program;
}

}  // namespace wendor
