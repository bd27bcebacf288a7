#pragma once

#include <QApplication>
#include <QString>
#include <QTest>
#include <functional>
#include <string>
#include <vector>

#include "common/ui/program/demo_application.h"
#include "common/ui/testing/window_suite.h"

// Starts the application as the program `programName` would be started
// (with that title, whatever the test's own file is called) on the
// offscreen platform, then runs `tests` with it.
inline int WithTestApplication(const char* programName, const std::function<int()>& tests) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  std::string name = programName;
  std::vector<char*> arguments{name.data(), nullptr};
  int count = 1;
  QApplication application(count, arguments.data());
  PrepareApplication(application, QString::fromLatin1(programName));
  return tests();
}

// Runs the Qt Test object `Tests` in the program's application.
template <class Tests>
int RunWindowTests(int argc, char** argv, const char* programName) {
  return WithTestApplication(programName, [&] {
    Tests tests;
    return QTest::qExec(&tests, argc, argv);
  });
}

// The shared window suite for the program `table` describes, then the
// program's own window tests `Own`; fails when either fails.
template <class Own>
int RunProgramWindowTests(int argc, char** argv, const ProgramTable& table) {
  const std::string title = table.title.toStdString();
  return WithTestApplication(title.c_str(), [&] {
    WindowSuite suite(table);
    const int shared = QTest::qExec(&suite, argc, argv);
    Own own;
    return shared | QTest::qExec(&own, argc, argv);
  });
}

// The shared soak for the program `table` describes.
inline int RunProgramSoak(int argc, char** argv, const ProgramTable& table) {
  const std::string title = table.title.toStdString();
  return WithTestApplication(title.c_str(), [&] {
    SoakSuite soak(table);
    return QTest::qExec(&soak, argc, argv);
  });
}
