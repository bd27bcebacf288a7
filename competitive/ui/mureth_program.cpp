#include "competitive/ui/mureth_program.h"

#include "common/ui/adapters/demo_io.h"
#include "common/ui/widgets/edit_field.h"
#include "common/ui/widgets/plot_view.h"
#include "competitive/core/mureth_session.h"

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

namespace {

// The window's controls as a session sees them, for one save or load.
struct SessionControls {
  explicit SessionControls(MurethProgram& p)
      : epoch(*p.kForm->edtNLoop),
        classes(*p.kForm->edtNClass),
        parts{p.demo, p.random, epoch, classes, p.kForm->imgL->Raster(), p.kForm->imgR->Raster()} {}
  LineEditText epoch;
  LineEditText classes;
  MurethParts parts;
};

}  // namespace

std::unique_ptr<MurethProgram> CreateMureth(const ProgramOptions& options) {
  auto program = std::make_unique<MurethProgram>();
  // Mureth seeds once, when the window is created: the seed then fixes
  // every draw of the session.
  if (options.seed) program->random.FixSeed(*options.seed);
  program->demo.SetSafeColours(options.safeColours);
  program->kForm = std::make_unique<TkForm>(program->demo);
  MurethProgram& p = *program;
  p.kForm->OfferSessions(
      {[&p] { return SaveMurethSession(SessionControls(p).parts); },
       [&p](std::string_view text) { LoadMurethSession(text, SessionControls(p).parts); },
       [&p] { return p.demo.SafeColours(); }});
  program->kForm->StartZoomed(options.zoom);
  program->InfoForm = std::make_unique<TInfoForm>(nullptr, TkForm::AboutText);
  return program;
}

}  // namespace mureth
