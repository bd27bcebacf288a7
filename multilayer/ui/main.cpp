#include <QApplication>

#include "common/ui/demo_application.h"
#include "multilayer/ui/wendor_program.h"

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  PrepareApplication(application);
  const auto program = wendor::CreateWendor();
  program->pForm->show();
  return application.exec();
}
