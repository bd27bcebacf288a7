/*
 * Starts Qt, creates the program, shows its window and handles events until the application quits.
 */
#include <QApplication>

#include "common/ui/demo_application.h"
#include "perceptron/ui/tarsil_program.h"

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  PrepareApplication(application);
  const auto program = CreateTarsil();
  program->pForm->show();
  return application.exec();
}
