#include "multilayer/ui/wendor_program.h"

namespace wendor {

const ProgramDescription WendorDescription{"Wendor",
                                           "1.1",
                                           "Wendor uczy sieć z warstwą ukrytą, metodą wstecznej "
                                           "propagacji błędu, odróżniać punkty koła od reszty "
                                           "kwadratu.",
                                           TpForm::InfoHint,
                                           false,
                                           true};

std::unique_ptr<WendorProgram> CreateWendor(const ProgramOptions& options) {
  auto program = std::make_unique<WendorProgram>();
  // Before the window: its creation runs the first reset, which seeds.
  if (options.seed) program->random.FixSeed(*options.seed);
  program->run.SetSafeColours(options.safeColours);
  program->pForm = std::make_unique<TpForm>(program->run);
  program->pForm->StartZoomed(options.zoom);
  program->InfoForm = std::make_unique<TInfoForm>(nullptr, TpForm::AboutText);
  return program;
}

}  // namespace wendor
