#include <QApplication>

#include "common/ui/demo_application.h"
#include "common/ui/display_check.h"
#include "multilayer/ui/wendor_program.h"

int main(int argc, char** argv) {
  if (ReportMissingDisplay(argc, argv)) return 1;
  QApplication application(argc, argv);
  PrepareApplication(application);
  const auto program = wendor::CreateWendor();
  program->pForm->show();
  return application.exec();
}
