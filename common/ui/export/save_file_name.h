#pragma once

#include <QDateTime>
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

// Asks with the file dialog.
QString AskSaveFileName(QWidget* parent, const SaveFileRequest& request);

// The folder a save dialog starts in: the user's folder of that kind, or
// the home folder where there is none.
QString StartFolder(QStandardPaths::StandardLocation location);

// Where the save dialogs of one window start: the folder the last file
// saved from any of its menus went to, shared by pictures and data, or
// StartFolder() of the kind until then (and once that folder is gone);
// and how they ask.
class SaveFolders {
 public:
  QString StartFolder(QStandardPaths::StandardLocation location) const;
  void Saved(const QString& path);

  // Asks where to save: with the file dialog, or through `asker` once one
  // is set (tests answer without a dialog; an empty one brings it back).
  QString Ask(QWidget* parent, const SaveFileRequest& request) const {
    return asker_ ? asker_(parent, request) : AskSaveFileName(parent, request);
  }
  void AskThrough(SaveFileNameAsker asker) { asker_ = std::move(asker); }

 private:
  QString last_;
  SaveFileNameAsker asker_;
};

// A name in `folder` that is not taken yet: "<program>-YYYYMMDD-HHMM.<suffix>"
// for `now`, the application title in lower case
// ("tarsil-20261220-1530.png"), then "…-1530-2.png", "…-1530-3.png", …
QString ProposedFileName(const QString& folder, const QString& suffix,
                         const QDateTime& now = QDateTime::currentDateTime());
