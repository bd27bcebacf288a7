#pragma once

#include "common/ui/testing/program_table.h"

// Wendor as the shared window and soak suite sees it.
const ProgramTable& WendorTable();
