// Prints what a replayed script shows, natively: the reference that the
// WebAssembly build of the same core must reproduce.
//   replay <Tarsil|Wendor|Mureth> <seed> <script file>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>

#include "web/bindings/replay.h"

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fputs("usage: replay PROGRAM SEED SCRIPT\n", stderr);
    return 2;
  }
  std::ifstream file(argv[3], std::ios::binary);
  if (!file) {
    std::fprintf(stderr, "replay: cannot read %s\n", argv[3]);
    return 2;
  }
  std::ostringstream script;
  script << file.rdbuf();
  std::cout << Replay(argv[1], argv[2], script.str());
  return 0;
}
