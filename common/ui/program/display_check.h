#pragma once

#include <QString>

// Without a display Qt ends a program with an abort and advice to reinstall
// it. Called before the application object exists: when neither a platform
// (-platform, QT_QPA_PLATFORM) nor a display (DISPLAY, WAYLAND_DISPLAY) is
// named, prints one line saying so and returns true; the program then ends
// with status 1. Otherwise returns false, and a named X display that cannot
// be opened is reported the same way, in one line, with exit status 1.
bool ReportMissingDisplay(int argc, char** argv);

// The decision alone: true when the command line or the environment names a
// platform or a display for Qt to open.
bool DisplayNamed(int argc, char** argv);

// The lines printed, for `command` (the name the program was started by).
QString NoDisplayLine(const QString& command);
QString UnreachableDisplayLine(const QString& command, const QString& display);
