#pragma once

#include <QFont>

// The programs' fonts, always sized in pixels. Each names a close free
// font first and lets Qt fall back to a similar one where it is missing.
QFont SansFont(int pixelSize, bool bold = false);   // the forms' sans-serif
QFont MonoFont(int pixelSize, bool bold = false);   // the report memo
QFont ComicFont(int pixelSize, bool bold = false);  // the about box
