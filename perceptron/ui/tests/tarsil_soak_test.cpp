// Tarsil under the shared soak: bad epoch sizes, rates that overflow,
// resets and about boxes leave nothing behind.

#include "common/ui/testing/window_test_main.h"
#include "perceptron/ui/tests/tarsil_table.h"

int main(int argc, char** argv) { return RunProgramSoak(argc, argv, TarsilTable()); }
