#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>

// Each program declares in its namespace, by one rule:
// - a struct <Name>Program holding, in the order they come to life, its
//   generator, its demo's state (for the program's whole life), its main
//   window and the start-up about box that is never shown;
// - <Name>Description: what --help and --version say about it;
// - Create<Name>(options): builds the program as it starts, with the main
//   window not yet shown, `options` coming from the command line; main and
//   the window tests start it the same way.

// What the command line asks of the program that starts a window.
struct ProgramOptions {
  // --seed N: every clock seeding of the random source uses N instead.
  std::optional<std::uint64_t> seed;
  // --zoom N: every window N times larger (1 to zoom::Largest).
  int zoom = 1;
  // --safe-colours: the colour-safe look from the start.
  bool safeColours = false;
};

// What --help and --version say about one program (texts in UTF-8).
struct ProgramDescription {
  const char* name;      // "Tarsil"
  const char* version;   // "1.1"
  const char* lesson;    // one line: what the program teaches
  const char* infoHint;  // the info button's hint
  bool hasVoronoi;       // a Voronoi button (and its key)
  bool twoPlots;         // two plots, which the picture keys take side by side
};

// The outcome of reading the arguments: either start with `options`, or
// end at once with `exitCode` after printing `output` to standard output
// and `error` to standard error.
struct CommandLine {
  bool start = true;
  int exitCode = 0;
  QString output;
  QString error;
  ProgramOptions options;
};

// Reads `arguments` (the program's path first). Qt's own window options
// (-platform offscreen, -style …) are accepted and left to the
// application object. Needs no application object and no display.
CommandLine ParseCommandLine(const QStringList& arguments, const ProgramDescription& program);

// A seed as the command line takes it: decimal digits alone, 0 to 2^64 - 1.
std::optional<std::uint64_t> ParseSeed(const QString& text);

// A zoom factor as the command line takes it: one decimal digit, 1 to 8.
std::optional<int> ParseZoom(const QString& text);

// main's first step, before any window exists: reads argv and prints what
// it has to say. Returns the options to start with, or nothing, and then
// `exitCode` is what main returns.
std::optional<ProgramOptions> ReadCommandLine(int argc, char** argv,
                                              const ProgramDescription& program, int& exitCode);
