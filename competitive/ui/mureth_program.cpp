#include "competitive/ui/mureth_program.h"

namespace mureth {

std::unique_ptr<MurethProgram> CreateMureth() {
  auto program = std::make_unique<MurethProgram>();
  program->kForm = std::make_unique<TkForm>(program->demo);
  program->InfoForm = std::make_unique<TInfoForm>(nullptr, TkForm::AboutText);
  return program;
}

}  // namespace mureth
