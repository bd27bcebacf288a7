#pragma once

#include <QString>

// The title every message box carries: the executable's file name without
// its folder and without everything from its first full stop on, the first
// letter as it is and the rest in lower case ("/usr/bin/TARSIL.bin" gives
// "Tarsil"). Only '/' ends the folder part; a backslash is part of the name.
QString ApplicationTitleFromPath(const QString& executablePath);

// The title of the running executable, from the file the process runs
// (symbolic links resolved), whatever argv[0] says. Needs the application
// object.
QString ExecutableTitle();

// Set once at program start; read by the notices and the error report.
// Qt's own display name stays unset so window captions stay as given.
void SetApplicationTitle(const QString& title);
const QString& ApplicationTitle();
