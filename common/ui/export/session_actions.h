#pragma once

#include <QString>
#include <functional>
#include <optional>
#include <string>

class QWidget;
class SaveFolders;

// The plot menu's session items: the whole state of the program saved to
// one JSON file, and read back.
namespace session_items {
inline constexpr const char* SaveText = "Zapisz sesję…";
inline constexpr const char* LoadText = "Wczytaj sesję…";
}  // namespace session_items

// Asks for a file name (starting where `folders` says, proposing
// "<program>-YYYYMMDD-HHMM.json") and writes `text` there as the other saves
// write; a saved file moves the window's start folder.
void SaveSessionFile(QWidget* window, SaveFolders& folders, const std::string& text);

// Asks which session file to open (starting where `folders` says) and
// returns its bytes; none when the user cancelled, or when the file could
// not be read, which a box over `window` then tells.
std::optional<std::string> ReadSessionFile(QWidget* window, const SaveFolders& folders);

// Tells in a box over `window` that the session file was not loaded, and why.
void ShowSessionRefused(QWidget* window, const QString& reason);

// Asks which file to open: the file dialog, or `asker` once one is set
// (tests answer without a dialog; an empty one brings the dialog back).
using OpenFileAsker = std::function<QString(QWidget* parent, const QString& startFolder)>;
void AskSessionFilesThrough(OpenFileAsker asker);
