#pragma once

#include "common/ui/testing/program_table.h"

// Mureth as the shared window and soak suite sees it.
const ProgramTable& MurethTable();
