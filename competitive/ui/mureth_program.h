#pragma once

#include <memory>

#include "common/core/random_source.h"
#include "common/ui/about/info_form.h"
#include "common/ui/program/command_line.h"
#include "competitive/core/competitive_demo.h"
#include "competitive/ui/mureth_form.h"

namespace mureth {

// Program Mureth, as common/ui/program/command_line.h lays a program out:
// the demo holds the prototypes and the palette.
struct MurethProgram {
  ClockRandom random;
  CompetitiveDemo demo{random};
  std::unique_ptr<TkForm> kForm;
  std::unique_ptr<TInfoForm> InfoForm;
};

extern const ProgramDescription MurethDescription;
std::unique_ptr<MurethProgram> CreateMureth(const ProgramOptions& options = {});

}  // namespace mureth
