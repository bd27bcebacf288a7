#pragma once

#include <QByteArray>
#include <QString>

class QWidget;

// Writes `bytes` to the file at `path` as a whole: either the complete file
// is there afterwards, or nothing changed on disk and a modal box (the
// application title as caption) says in Polish why the file was not saved.
// Returns whether it was saved.
bool WriteResultFile(QWidget* parent, const QString& path, const QByteArray& bytes);

// The box of a save that failed before anything was written: the file's
// name and `reason`, as WriteResultFile tells its own failures.
void ShowSaveFailure(QWidget* parent, const QString& path, const QString& reason);
