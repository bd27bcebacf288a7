/*
 * Puts the program together: random source, trainer, main window and about box. CreateTarsil
 * applies the seed and the colours, builds the window, and then offers sessions and sets the zoom.
 * Each save or load reaches the controls through adapters made just for that call.
 */
#include "perceptron/ui/tarsil_program.h"

#include <QPlainTextEdit>

#include "common/ui/adapters/demo_io.h"
#include "common/ui/look/button_texts.h"
#include "common/ui/widgets/edit_field.h"
#include "common/ui/widgets/plot_view.h"
#include "perceptron/core/tarsil_session.h"

namespace tarsil {

const ProgramDescription TarsilDescription{
    "Tarsil",
    "1.1",
    "Tarsil uczy jeden neuron (perceptron) prostej, która oddziela dwie grupy punktów.",
    hints::Info,
    false,
    false};

namespace {

// The window's controls as a session sees them, for one save or load.
struct SessionControls {
  // The parts are built from the three adapters, so they must stay declared after them.
  explicit SessionControls(TarsilProgram& p)
      : epoch(*p.pForm->edtNLoop),
        rate(*p.pForm->edtEta),
        report(*p.pForm->Memo1),
        parts{p.trainer, p.random, epoch, rate, p.pForm->img->Raster(), report} {}
  LineEditText epoch;
  LineEditText rate;
  MemoLines report;
  TarsilParts parts;
};

}  // namespace

std::unique_ptr<TarsilProgram> CreateTarsil(const ProgramOptions& options) {
  auto program = std::make_unique<TarsilProgram>();
  // Before the window: its creation runs the first reset, which seeds.
  if (options.seed) program->random.FixSeed(*options.seed);
  // Also set before the window, whose constructor reads this setting.
  program->trainer.SetSafeColours(options.safeColours);
  program->pForm = std::make_unique<TpForm>(program->trainer);
  TarsilProgram& p = *program;
  // The callbacks keep a reference to the program, which stays valid after the return because only
  // the owning pointer moves.
  p.pForm->OfferSessions(
      {[&p] {
         const SessionControls controls(p);
         return SaveTarsilSession(controls.parts, controls.report.Lines());
       },
       [&p](std::string_view text) { LoadTarsilSession(text, SessionControls(p).parts); },
       [&p] { return p.trainer.SafeColours(); }});
  program->pForm->StartZoomed(options.zoom);
  program->InfoForm = std::make_unique<TInfoForm>(nullptr, TpForm::AboutText);
  return program;
}

}  // namespace tarsil
