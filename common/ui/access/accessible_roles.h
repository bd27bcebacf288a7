#pragma once

// Gives the programs' own widgets the roles a screen reader expects: a
// plain top-level widget is a window (a frame, not a filler), a plot is a
// picture, and the result announcer a notification. Installed once; later
// calls do nothing. Needs the application object.
void InstallAccessibleRoles();
