#pragma once

class QApplication;

// What every program does right after creating its application object:
// takes its title from argv[0], gives every window the program's icon,
// installs the hint timing and starts following the regional decimal
// separator.
void PrepareApplication(QApplication& application, const char* argv0);
