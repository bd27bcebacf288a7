/*
 * Gives up with exit code 1 before QApplication is built if a missing display is reported;
 * otherwise shows the window.
 */
#include <QApplication>

#include "common/ui/demo_application.h"
#include "common/ui/display_check.h"
#include "competitive/ui/mureth_program.h"

int main(int argc, char** argv) {
  if (ReportMissingDisplay(argc, argv)) return 1;
  QApplication application(argc, argv);
  PrepareApplication(application);
  const auto program = mureth::CreateMureth();
  program->kForm->show();
  return application.exec();
}
