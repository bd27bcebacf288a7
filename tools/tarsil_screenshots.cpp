/*
 * Takes four pictures of the Tarsil program, started from seed 7: at start, after four runs, with
 * the plot menu, and of the about box.
 */
#include <QAbstractButton>

#include "common/ui/messages/message_boxes.h"
#include "common/ui/widgets/icon_button.h"
#include "common/ui/widgets/plot_view.h"
#include "perceptron/ui/tarsil_program.h"
#include "tools/screenshot_helpers.h"

bool SaveTarsilScreenshots(const QDir& folder) {
  SetApplicationTitle(QStringLiteral("Tarsil"));
  const auto program = tarsil::CreateTarsil({.seed = 7});
  tarsil::TpForm& form = *program->pForm;
  form.show();
  bool ok = SaveWindow(form, folder, "tarsil-start.png");
  // There is no reset between the clicks, so the picture shows the state after four successive
  // runs.
  for (int run = 0; run < 4; ++run) form.btnRun->click();
  ok = SaveWindow(form, folder, "tarsil-run.png") && ok;
  ok = SavePlotMenu(*form.img, QPoint(200, 60), folder, "tarsil-menu.png") && ok;
  return SaveAboutBox(*form.btnInfo, folder, "tarsil-about.png") && ok;
}
