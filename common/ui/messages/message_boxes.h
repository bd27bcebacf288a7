#pragma once

#include <QMessageBox>
#include <QString>
#include <functional>

class FrameCentring;

// A modal message box with one OK button and the application title as its
// caption, its frame centred on the screen when it appears.
class CentredMessageBox final : public QMessageBox {
 public:
  CentredMessageBox(QMessageBox::Icon icon, const QString& text, QWidget* parent = nullptr);

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  FrameCentring* centring_;
};

class QWidget;

// The failure's text as the error report shows it: a full stop is added
// unless the text already ends in one.
QString FailureText(const QString& what);

// Runs one handler's action. A failure abandons the action and is shown in
// a modal error box; the program goes on. Nothing escapes into Qt.
// `beforeReport`, when given, runs after a failure and before its box shows
// (the window then shows what the action did up to the failure while the
// box is open).
void RunGuarded(QWidget* parent, const std::function<void()>& action,
                const std::function<void()>& beforeReport = {}) noexcept;

// The title every message box carries: the executable's file name without
// its folder and without everything from its first full stop on, the first
// letter as it is and the rest in lower case ("/usr/bin/TARSIL.bin" gives
// "Tarsil"). Only '/' ends the folder part; a backslash is part of the name.
QString ApplicationTitleFromPath(const QString& executablePath);

// The title of the running executable, from the file the process runs
// (symbolic links resolved), whatever argv[0] says. Needs the application
// object.
QString ExecutableTitle();

// Set once at program start on the application object, which holds it;
// read by the notices and the error report (empty without the object).
// Qt's own display name stays unset so window captions stay as given.
void SetApplicationTitle(const QString& title);
QString ApplicationTitle();
