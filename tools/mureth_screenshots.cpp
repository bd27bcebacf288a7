/*
 * Takes four pictures of the Mureth program, started from seed 5: at start, after two runs and a
 * click on SpeedButton1, with the plot menu, and of the about box.
 */
#include <QAbstractButton>

#include "common/ui/messages/message_boxes.h"
#include "common/ui/widgets/icon_button.h"
#include "common/ui/widgets/plot_view.h"
#include "competitive/ui/mureth_program.h"
#include "tools/screenshot_helpers.h"

bool SaveMurethScreenshots(const QDir& folder) {
  SetApplicationTitle(QStringLiteral("Mureth"));
  const auto program = mureth::CreateMureth({.seed = 5});
  mureth::TkForm& form = *program->kForm;
  form.show();
  bool ok = SaveWindow(form, folder, "mureth-start.png");
  for (int run = 0; run < 2; ++run) form.btnRun->click();
  form.SpeedButton1->click();
  // The save stands before && ok, so an earlier failure does not skip it.
  ok = SaveWindow(form, folder, "mureth-run.png") && ok;
  ok = SavePlotMenu(*form.imgL, QPoint(150, 150), folder, "mureth-menu.png") && ok;
  return SaveAboutBox(*form.btnInfo, folder, "mureth-about.png") && ok;
}
