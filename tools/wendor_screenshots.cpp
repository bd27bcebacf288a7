#include <QAbstractButton>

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
  return SaveAboutBox(*form.btnInfo, folder, "wendor-about.png") && ok;
}
