// Mureth under the shared soak: bad class counts, Voronoi maps, failures in
// the general error report, resets and about boxes leave nothing behind.

#include "common/ui/testing/window_test_main.h"
#include "competitive/ui/tests/mureth_table.h"

int main(int argc, char** argv) { return RunProgramSoak(argc, argv, MurethTable()); }
