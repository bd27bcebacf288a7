#pragma once

#include "common/ui/program/program_parts.h"
#include "competitive/core/competitive_demo.h"
#include "competitive/ui/tk_form.h"

namespace mureth {

// Program Mureth, as common/ui/program/program_parts.h lays a program out:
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
