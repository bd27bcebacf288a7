#pragma once

#include <QApplication>
#include <QString>
#include <QTest>
#include <string>
#include <vector>

#include "common/ui/program/demo_application.h"

// Starts the application as the program `programName` would be started
// (with that title, whatever the test's own file is called) on the
// offscreen platform, then runs the Qt Test object `Tests`.
template <class Tests>
int RunWindowTests(int argc, char** argv, const char* programName) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  std::string name = programName;
  std::vector<char*> arguments{name.data(), nullptr};
  int count = 1;
  QApplication application(count, arguments.data());
  PrepareApplication(application, QString::fromLatin1(programName));
  Tests tests;
  return QTest::qExec(&tests, argc, argv);
}
