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
// Lets the browser handle its events (a click on Przerwij among them) and
// resumes the run afterwards: true when the page asked the run to stop.
bool YieldToBrowser();
