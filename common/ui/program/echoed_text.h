#pragma once

#include <QString>

// A value from the command line or the environment as an error line shows
// it: control characters written as escapes (\n, \t, \x1b …) so that the
// line stays one line, and a value longer than `EchoedTextLimit` shown
// characters cut there with "…".
QString EchoedText(const QString& text);

inline constexpr int EchoedTextLimit = 64;
