#include <QApplication>

#include "common/ui/program/command_line.h"
#include "common/ui/program/demo_application.h"
#include "common/ui/program/platform_check.h"
#include "multilayer/ui/wendor_program.h"

int main(int argc, char** argv) {
  // Before the application object: --help, --version and a bad option need
  // no display, and no window opens for them.
  int exitCode = 0;
  const auto options = ReadCommandLine(argc, argv, wendor::WendorDescription, exitCode);
  if (!options) return exitCode;
  if (ReportUnusablePlatform(argc, argv)) return 1;
  QApplication application(argc, argv);
  PrepareApplication(application);
  const auto program = wendor::CreateWendor(*options);
  program->pForm->show();
  return application.exec();
}
