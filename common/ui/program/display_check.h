#pragma once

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
