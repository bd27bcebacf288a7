#pragma once

class QCoreApplication;

// Every text of the programs is Polish, so Qt's own texts (the file dialog,
// its questions, the fields' context menu) are too, whatever the locale:
// installs Qt's Polish translations where Qt keeps them, when they are there.
void InstallQtPolish(QCoreApplication& application);
