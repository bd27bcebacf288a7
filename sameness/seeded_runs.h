#pragma once

#include <string>

// Seeded sessions of all three demos, in memory, and everything they leave:
// each panel's raster (as a hash), the report, the figures, the state table
// as CSV (as a hash and its length) and the counters, plus samples of the
// own elementary functions. The text is the same, byte for byte, in every
// build and on every machine: that is what the golden file holds.
std::string SeededRuns();
