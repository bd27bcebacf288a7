#pragma once

#include <cstdint>
#include <string>
#include <vector>

// What the core asks of the page during a long run. In the WebAssembly
// module they reach the page's script (which must not call into the module
// while the run waits: it gets all it shows from here); natively (the
// replay tool) they do nothing.

// The run is `done` of `total` along: the page refreshes its box with `line`,
// its plots with the rasters at `plots` and what it draws over them with
// `lines` (as WebProgram::OverlayLines gives them).
void ShowRunProgress(std::int64_t done, std::int64_t total, const std::string& line,
                     const std::vector<const std::uint32_t*>& plots,
                     const std::vector<double>& lines);
// Lets the browser handle its events (a click on Przerwij among them) and
// resumes the run afterwards: true when the page asked the run to stop.
bool YieldToBrowser();
