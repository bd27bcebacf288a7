#pragma once

class QApplication;
class QString;

// What every program does right after creating its application object:
// takes its title from the executable's own file name (not from argv[0],
// which a caller may set to anything), gives every window the program's
// icon, installs the hint timing and Qt's Polish texts and starts following
// the regional decimal separator.
void PrepareApplication(QApplication& application);

// The same with a given title, for the window tests and tools that stand in
// for a program.
void PrepareApplication(QApplication& application, const QString& title);
