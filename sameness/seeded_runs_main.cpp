// Prints the seeded runs' text: scripts/make-golden.sh writes it into the
// golden file, and ./test.sh compares other builds' output with it.
#include <cstdio>

#include "sameness/seeded_runs.h"

int main() {
  const std::string text = SeededRuns();
  std::fwrite(text.data(), 1, text.size(), stdout);
  return std::fflush(stdout) == 0 ? 0 : 1;
}
