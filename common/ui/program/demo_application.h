#pragma once

#include <QIcon>
#include <QString>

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

class QCoreApplication;

// Every text of the programs is Polish, so Qt's own texts (the file dialog,
// its questions, the fields' context menu) are too, whatever the locale:
// installs Qt's Polish translations where Qt keeps them, when they are there.
void InstallQtPolish(QCoreApplication& application);

// A program's window icon, named like its menu entry ("tarsil"): the icon
// theme's picture where the program is installed, otherwise the same drawing
// painted here. Null for a name that is no program's.
QIcon ProgramIcon(const QString& iconName);
