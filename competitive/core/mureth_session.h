#pragma once

#include <string>
#include <string_view>

#include "common/core/param_field.h"
#include "common/core/plot_panel.h"
#include "common/core/random_source.h"
#include "competitive/core/competitive_demo.h"

// Everything of Mureth that a saved session holds: the demo's layer (its
// prototypes, palette and counts), its generator and the window's fields
// and plots (the trails and the map).
struct MurethParts {
  CompetitiveDemo& demo;
  ClockRandom& random;
  TextField& epochField;
  TextField& classField;
  PlotPanel& left;
  PlotPanel& right;
};

std::string SaveMurethSession(const MurethParts& parts);
// Reads a session into `parts`. A file that is not a whole, valid Mureth
// session throws session::Refused, and then nothing has changed.
void LoadMurethSession(std::string_view text, const MurethParts& parts);
