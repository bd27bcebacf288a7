#include "competitive/ui/mureth_program.h"

#include "common/ui/look/button_texts.h"

namespace mureth {

const ProgramDescription MurethDescription{
    "Mureth",
    "1.1",
    "Mureth pokazuje, jak prototypy uczone przez współzawodnictwo dzielą między siebie dane i "
    "jakie obszary "
    "(wykres Voronoia) do nich należą.",
    hints::Info,
    true,
    true};

std::unique_ptr<MurethProgram> CreateMureth(const ProgramOptions& options) {
  auto program = std::make_unique<MurethProgram>();
  // Mureth seeds once, when the window is created: the seed then fixes
  // every draw of the session.
  if (options.seed) program->random.FixSeed(*options.seed);
  program->demo.SetSafeColours(options.safeColours);
  program->kForm = std::make_unique<TkForm>(program->demo);
  program->kForm->StartZoomed(options.zoom);
  program->InfoForm = std::make_unique<TInfoForm>(nullptr, TkForm::AboutText);
  return program;
}

}  // namespace mureth
