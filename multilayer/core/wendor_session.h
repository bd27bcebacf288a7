#pragma once

#include <string>
#include <string_view>

#include "common/core/param_field.h"
#include "common/core/plot_panel.h"
#include "common/core/random_source.h"
#include "multilayer/core/backprop_run.h"

// Everything of Wendor that a saved session holds: the run with its
// network, its generator and the window's fields and plots.
struct WendorParts {
  BackpropRun& run;
  ClockRandom& random;
  TextField& neuronField;
  TextField& epochField;
  TextField& iterationField;
  PlotPanel& left;
  PlotPanel& right;
};

std::string SaveWendorSession(const WendorParts& parts);
// Reads a session into `parts`. A file that is not a whole, valid Wendor
// session throws session::Refused, and then nothing has changed.
void LoadWendorSession(std::string_view text, const WendorParts& parts);
