#pragma once

#include <QIcon>
#include <QString>

// A program's window icon, named like its menu entry ("tarsil"): the icon
// theme's picture where the program is installed, otherwise the same drawing
// painted here. Null for a name that is no program's.
QIcon ProgramIcon(const QString& iconName);
