#pragma once

#include <QRect>
#include <QString>

#include "common/ui/testing/program_table.h"

// Rows and texts that every program's table writes the same way.
namespace table_rows {

inline const QString None;
inline const QString NotInteger =
    QStringLiteral("Wprowadzony ciąg znaków nie jest liczbą typu integer ..");

// A plot's bevelled frame: 304 pixels square, 7 below the client's top.
inline ProgramTable::Layout PlotFrame(const char* name, int left) {
  return {name, QRect(left, 7, 304, 304), None, 0, None};
}

// What a screen reader is told of a button: its hint, and its key.
inline ProgramTable::Accessible KeyedButton(const char* control, const char* hint,
                                            const char* key) {
  return {control, QString::fromUtf8(hint),
          QStringLiteral("Skrót klawiszowy: ") + QString::fromLatin1(key)};
}

// What a screen reader is told of a plot besides its name: the key of the
// window its menu opens.
inline const QString PlotDescription = QStringLiteral("Skrót klawiszowy okna Objaśnienia: Shift+F1");

}  // namespace table_rows
