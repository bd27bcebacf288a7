#pragma once

#include <QStandardPaths>
#include <QString>
#include <functional>

class QWidget;

// What a save dialog is asked: its caption, the proposed file (folder and
// name), the filter of its file types and the suffix added to a name typed
// without one.
struct SaveFileRequest {
  QString caption;
  QString proposedPath;
  QString filter;
  QString suffix;
};

// Asks where to save; an empty result means the user cancelled.
using SaveFileNameAsker = std::function<QString(QWidget* parent, const SaveFileRequest& request)>;

// Asks through the asker in force: the file dialog unless a test set its own.
QString AskSaveFileName(QWidget* parent, const SaveFileRequest& request);

// For tests, which answer without a dialog; an empty asker brings the file
// dialog back.
void SetSaveFileNameAsker(SaveFileNameAsker asker);

// The folder a save dialog starts in: the user's folder of that kind, or
// the home folder where there is none.
QString StartFolder(QStandardPaths::StandardLocation location);

// "<program>-YYYYMMDD-HHMM.<suffix>" for now: the application title in
// lower case ("tarsil-20261220-1530.png").
QString ProposedFileName(const QString& suffix);
