#pragma once

#include <memory>

#include "common/core/random_source.h"
#include "common/ui/program/command_line.h"
#include "common/ui/about/info_form.h"
#include "competitive/core/competitive_demo.h"
#include "competitive/ui/tk_form.h"

namespace mureth {

// Everything program Mureth consists of, in the order it comes to life: the
// generator and the demo (the prototypes and the palette, for the
// program's whole life), the main window, and the start-up about box that
// is never shown.
struct MurethProgram {
  ClockRandom random;
  CompetitiveDemo demo{random};
  std::unique_ptr<TkForm> kForm;
  std::unique_ptr<TInfoForm> InfoForm;
};

// What --help and --version say about Mureth.
extern const ProgramDescription MurethDescription;

// Builds the program as it starts, with the main window not yet shown;
// `options` come from the command line. main and the window tests start it
// the same way.
std::unique_ptr<MurethProgram> CreateMureth(const ProgramOptions& options = {});

}  // namespace mureth
