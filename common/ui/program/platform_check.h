#pragma once

#include <QString>
#include <QStringList>
#include <optional>

// The window platform Qt is asked for, read as Qt reads it before its
// application object exists: the last -platform on the command line, else
// QT_QPA_PLATFORM, else Qt's own choice from DISPLAY, WAYLAND_DISPLAY and
// XDG_SESSION_TYPE. Each entry of a ";" list is tried in turn.
struct PlatformRequest {
  QString spec;          // as given: "xcb", "wayland;xcb", "offscreen:fontengine=…"
  QString where;         // "-platform", "QT_QPA_PLATFORM", or empty for Qt's choice
  QString display;       // the X display asked for (-display, else DISPLAY)
  QString displayWhere;  // "-display", "DISPLAY", or empty when none
};
PlatformRequest RequestedPlatform(const QStringList& arguments);

// The names of the window platforms Qt can load (lower case, sorted), from
// the plugin folders Qt searches; `arguments` may name one (-platformpluginpath).
QStringList AvailablePlatforms(const QStringList& arguments);

// Why the platform asked for cannot start, as the end of one Polish line
// ("nie można otworzyć ekranu „:77” …"), or nothing when one entry of it can.
// Connects to the X or Wayland server it checks; an X connection that
// worked is kept until ReleasePlatformProbes.
std::optional<QString> PlatformProblem(const PlatformRequest& request,
                                       const QStringList& available);

// Closes what PlatformProblem kept open, once Qt has connected on its own.
void ReleasePlatformProbes();

// Qt ends a program whose window platform cannot start with an abort and
// advice to reinstall it. Called before the application object exists:
// checks the platform Qt will be asked for (the plugin is there, its X
// display or Wayland server answers) and, when it cannot start, prints one
// line saying what failed and returns true; the program then ends with
// status 1. Otherwise returns false and, until PlatformStarted, turns a
// platform that still fails in Qt into such a line too.
bool ReportUnusablePlatform(int argc, char** argv);

// Called once the application object exists: what Qt said about its
// platform while it started goes out as Qt would have written it, and a
// platform that started without any screen ends the program the same way.
void PlatformStarted();

// A value from the command line or the environment as an error line shows
// it: control characters written as escapes (\n, \t, \x1b …) so that the
// line stays one line, and a value longer than `EchoedTextLimit` shown
// characters cut there with "…".
QString EchoedText(const QString& text);

inline constexpr int EchoedTextLimit = 64;
