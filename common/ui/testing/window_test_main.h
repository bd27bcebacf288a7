#pragma once

#include <QApplication>
#include <QTest>
#include <string>
#include <vector>

#include "common/ui/demo_application.h"

// Starts the application as the program `programName` would be started
// (its title comes from argv[0]) on the offscreen platform, then runs the
// Qt Test object `Tests`.
template <class Tests>
int RunWindowTests(int argc, char** argv, const char* programName) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  std::string name = programName;
  std::vector<char*> arguments{name.data(), nullptr};
  int count = 1;
  QApplication application(count, arguments.data());
  PrepareApplication(application, name.c_str());
  Tests tests;
  return QTest::qExec(&tests, argc, argv);
}
