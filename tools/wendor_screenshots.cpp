/*
 * Takes five pictures of the Wendor program, started from seed 11: at start, after one run, with
 * the plot menu, of the explanations window after a second run, and of the about box.
 */
#include <QAbstractButton>

#include "common/ui/explanations/explanations_window.h"
#include "common/ui/messages/message_boxes.h"
#include "common/ui/widgets/icon_button.h"
#include "common/ui/widgets/plot_view.h"
#include "multilayer/ui/wendor_program.h"
#include "tools/screenshot_helpers.h"

bool SaveWendorScreenshots(const QDir& folder) {
  SetApplicationTitle(QStringLiteral("Wendor"));
  const auto program = wendor::CreateWendor({.seed = 11});
  wendor::TpForm& form = *program->pForm;
  form.show();
  bool ok = SaveWindow(form, folder, "wendor-start.png");
  form.btnRun->click();
  ok = SaveWindow(form, folder, "wendor-run.png") && ok;
  ok = SavePlotMenu(*form.imgR, QPoint(120, 90), folder, "wendor-menu.png") && ok;
  form.btnRun->click();
  form.Explanations()->Open();
  // Comes after Open, so that the picture has the default size whatever size the window opened
  // with.
  form.Explanations()->resize(ExplanationsWindow::DefaultSize);
  ok = SaveWindow(*form.Explanations(), folder, "wendor-explanations.png") && ok;
  form.Explanations()->close();
  return SaveAboutBox(*form.btnInfo, folder, "wendor-about.png") && ok;
}
