// Build-time tool: writes every program icon as <name>.svg and, painted at each
// size given, as <name>-<size>.png into the folder given.
//   icon_render <output folder> <size>...
#include <QImage>
#include <QString>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "icon_designs.h"
#include "icon_paint.h"
#include "icon_svg.h"

namespace {

// The flush forces buffered text out before the stream is tested, so a full disk is reported just
// like a path that could not be opened. Binary mode keeps each line end a single byte on every
// platform.
bool WriteText(const std::string& path, const std::string& text) {
  std::ofstream file(path, std::ios::binary);
  file << text;
  return static_cast<bool>(file.flush());
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: %s <output folder> <size>...\n", argv[0]);
    return 2;
  }
  const std::string folder = argv[1];
  std::vector<int> sizes;
  for (int i = 2; i < argc; ++i) {
    const int size = std::atoi(argv[i]);
    // atoi yields 0 for text without leading digits, so "abc" is refused here, while "48px" passes
    // as 48. All sizes are checked before the first file is written.
    if (size < 16 || size > 1024) {
      std::fprintf(stderr, "size out of range 16..1024: %s\n", argv[i]);
      return 2;
    }
    sizes.push_back(size);
  }
  for (const icons::Scene& scene : icons::AllIcons()) {
    const std::string stem = folder + "/" + scene.name;
    // The folder must already exist, since opening a file does not create it. Files written before
    // a failure stay in place.
    if (!WriteText(stem + ".svg", icons::ToSvg(scene))) {
      std::fprintf(stderr, "cannot write %s.svg\n", stem.c_str());
      return 1;
    }
    for (const int size : sizes) {
      const std::string path = stem + "-" + std::to_string(size) + ".png";
      if (!icons::Render(scene, size).save(QString::fromStdString(path), "PNG")) {
        std::fprintf(stderr, "cannot write %s\n", path.c_str());
        return 1;
      }
    }
  }
  return 0;
}
