#pragma once

#include <QString>

// The title every message box carries: the executable's file name without
// its folder and without everything from its first full stop on, the first
// letter as it is and the rest in lower case ("/usr/bin/TARSIL.bin" gives
// "Tarsil").
QString ApplicationTitleFromPath(const QString& executablePath);

// Set once at program start from argv[0]; read by the notices and the error
// report. Qt's own display name stays unset so window captions stay as given.
void SetApplicationTitle(const QString& title);
const QString& ApplicationTitle();
