#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "web/bindings/web_io.h"

// What the core asks of the page during a long run. In the WebAssembly
// module they reach the page's script (which must not call into the module
// while the run waits: it gets all it shows from here); natively (the
// replay tool) they do nothing.

// One refresh of a long run, `done` of `total` along: the box's `line`, the
// rasters at `plots`, the figures as they stand, and for each plot the
// points to mark over it (x, y pairs; empty where nothing is marked), and
// what the page draws over the plots (as WebProgram::OverlayLines gives it).
struct RunView {
  std::int64_t done = 0;
  std::int64_t total = 0;
  std::string line;
  std::vector<const std::uint32_t*> plots;
  std::vector<FigureLine> figures;
  std::vector<std::vector<std::int32_t>> marks;
  std::vector<double> lines;
};

void ShowRunProgress(const RunView& view);
// A paced run has taken a sample and waits: the page shows `plots`, the
// sample's `details` (label and value lines), says `spoken` when `announce`,
// and rings `marks` (x, y pairs) on the first plot.
void ShowPacedSample(std::int64_t done, std::int64_t total,
                     const std::vector<const std::uint32_t*>& plots, const std::string& details,
                     const std::string& spoken, bool announce,
                     const std::vector<std::int32_t>& marks);
// What the page asks of a waiting paced run: wait on (Step answers with a
// granted step), play at `perSecond`, finish at once, or stop.
struct PaceRequest {
  enum Mode { Step, Play, Finish, Stop } mode = Step;
  bool granted = false;  // a step, taken by this question
  int perSecond = 10;
};
PaceRequest TakePaceRequest();
// Whether the page asked for the action about to run to be paced.
bool PacedRunAsked();
// Gives the browser its turn for `ms` milliseconds (0: just its turn).
void SleepInBrowser(int ms);

// Lets the browser handle its events (a click on Przerwij among them) and
// resumes the run afterwards: true when the page asked the run to stop.
bool YieldToBrowser();
