// Saves the programs' windows as PNG files, as a user would see them:
//   screenshots <output folder> [Tarsil|Wendor|Mureth ...]
// With no program named, saves all of them. Runs on the offscreen platform
// unless another one is asked for. Each program starts from a fixed seed,
// so the same build makes the same pictures, byte for byte (docs/*.png).

#include <QApplication>
#include <QDir>
#include <cstdio>
#include <cstring>

#include "common/ui/program/demo_application.h"
#include "tools/screenshot_helpers.h"

namespace {
struct Program {
  const char* name;
  bool (*save)(const QDir&);
};

constexpr Program Programs[] = {
    {"Tarsil", SaveTarsilScreenshots},
    {"Wendor", SaveWendorScreenshots},
    {"Mureth", SaveMurethScreenshots},
};

bool Wanted(const char* name, int argc, char** argv) {
  if (argc <= 2) return true;
  for (int i = 2; i < argc; ++i) {
    if (std::strcmp(argv[i], name) == 0) return true;
  }
  return false;
}
}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: %s <output folder> [Tarsil|Wendor|Mureth ...]\n", argv[0]);
    return 2;
  }
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  const QDir folder(QString::fromLocal8Bit(argv[1]));
  if (!folder.exists() && !QDir().mkpath(folder.path())) {
    std::fprintf(stderr, "cannot create %s\n", argv[1]);
    return 1;
  }
  // The pictures show full stops, whatever the machine's regional settings.
  qunsetenv("LC_ALL");
  qputenv("LC_NUMERIC", "C");
  QApplication application(argc, argv);
  PrepareApplication(application);
  // Each program sets its own title, as it would have when run.
  bool ok = true;
  for (const Program& program : Programs) {
    if (Wanted(program.name, argc, argv)) ok = program.save(folder) && ok;
  }
  return ok ? 0 : 1;
}
