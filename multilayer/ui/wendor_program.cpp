/*
 * Describes the Wendor program and assembles it. CreateWendor applies the seed and colour options,
 * builds the window on the run, connects session saving and loading, and finally creates the about
 * box.
 */
#include "multilayer/ui/wendor_program.h"

#include "common/ui/adapters/demo_io.h"
#include "common/ui/widgets/edit_field.h"
#include "common/ui/widgets/plot_view.h"
#include "multilayer/core/wendor_session.h"

namespace wendor {

// InfoHint is constexpr, so it already has its value whatever order static objects are initialised
// in.
const ProgramDescription WendorDescription{"Wendor",
                                           "1.1",
                                           "Wendor uczy sieć z warstwą ukrytą, metodą wstecznej "
                                           "propagacji błędu, odróżniać punkty koła od reszty "
                                           "kwadratu.",
                                           TpForm::InfoHint,
                                           false,
                                           true};

namespace {

// The window's controls as a session sees them, for one save or load.
struct SessionControls {
  explicit SessionControls(WendorProgram& p)
      : neurons(*p.pForm->edtN),
        epoch(*p.pForm->edtEpoch),
        iterations(*p.pForm->edtIterCount),
        parts{p.run,
              p.random,
              neurons,
              epoch,
              iterations,
              p.pForm->imgL->Raster(),
              p.pForm->imgR->Raster()} {}
  LineEditText neurons;
  LineEditText epoch;
  LineEditText iterations;
  // Must stay the last member, since it is built from the three adapters above.
  WendorParts parts;
};

}  // namespace

std::unique_ptr<WendorProgram> CreateWendor(const ProgramOptions& options) {
  auto program = std::make_unique<WendorProgram>();
  // Before the window: its creation runs the first reset, which seeds.
  if (options.seed) program->random.FixSeed(*options.seed);
  // Set before the window exists because the TpForm constructor reads SafeColours() for its colour
  // option.
  program->run.SetSafeColours(options.safeColours);
  program->pForm = std::make_unique<TpForm>(program->run);
  // The callbacks capture the heap object, not the local unique_ptr, so they stay valid after the
  // return. Each builds a temporary SessionControls that lives until its save or load call has
  // finished.
  WendorProgram& p = *program;
  p.pForm->OfferSessions(
      {[&p] { return SaveWendorSession(SessionControls(p).parts); },
       [&p](std::string_view text) { LoadWendorSession(text, SessionControls(p).parts); },
       [&p] { return p.run.SafeColours(); }});
  program->pForm->StartZoomed(options.zoom);
  program->InfoForm = std::make_unique<TInfoForm>(nullptr, TpForm::AboutText);
  return program;
}

}  // namespace wendor
