#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "common/core/param_field.h"
#include "common/core/plot_panel.h"
#include "common/core/random_source.h"
#include "common/core/report_lines.h"
#include "perceptron/core/perceptron_trainer.h"

// Everything of Tarsil that a saved session holds: the trainer, its
// generator and the window's fields, plot and report.
struct TarsilParts {
  PerceptronTrainer& trainer;
  ClockRandom& random;
  TextField& epochField;
  TextField& rateField;
  PlotPanel& plot;
  ReportLines& report;
};

// The session as the file's text; `reportLines` are the report's lines as
// the window shows them.
std::string SaveTarsilSession(const TarsilParts& parts,
                              const std::vector<std::string>& reportLines);
// Reads a session into `parts`. A file that is not a whole, valid Tarsil
// session throws session::Refused, and then nothing has changed.
void LoadTarsilSession(std::string_view text, const TarsilParts& parts);
