// Starts as a program does and prints the caption its message boxes carry,
// so that a test can start it under other names (links, copies, a changed
// argv[0]) and see which title it takes.

#include <QApplication>
#include <cstdio>

#include "common/ui/messages/message_boxes.h"
#include "common/ui/program/demo_application.h"

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  PrepareApplication(application);
  const CentredMessageBox box(QMessageBox::NoIcon, QStringLiteral("x"));
  std::printf("%s\n", box.windowTitle().toUtf8().constData());
  return 0;
}
