// Wendor under the shared soak: bad neuron counts, failures in the general
// error report, resets and about boxes leave nothing behind.

#include "common/ui/testing/window_test_main.h"
#include "multilayer/ui/tests/wendor_table.h"

int main(int argc, char** argv) { return RunProgramSoak(argc, argv, WendorTable()); }
