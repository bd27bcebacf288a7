// Prints the frames the desktop's recorder keeps of a script of pictures
// and times: the reference that the page's recording must reproduce.
//   replay_frames <script file>
// One step a line, "#" starting a comment:
//   record <width> <height> [<byte cap>]   a new recording
//   show <colour> <ms> [<pixel>]           a picture of one colour (hex),
//                                          the pixel at that index inverted
//   finish                                 the frames and their times
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "common/animation/frame_recorder.h"

namespace {

// FNV-1a over the pixel values.
std::uint32_t Hash(const std::vector<std::uint32_t>& pixels) {
  std::uint32_t hash = 2166136261u;
  for (const std::uint32_t pixel : pixels) hash = (hash ^ pixel) * 16777619u;
  return hash;
}

std::string Hex(std::uint32_t value) {
  char text[9];
  std::snprintf(text, sizeof text, "%08x", value);
  return text;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fputs("usage: replay_frames SCRIPT\n", stderr);
    return 2;
  }
  std::ifstream file(argv[1]);
  if (!file) {
    std::fprintf(stderr, "replay_frames: cannot read %s\n", argv[1]);
    return 2;
  }
  std::optional<FrameRecorder> recorder;
  std::vector<std::uint32_t> picture;
  std::string line;
  while (std::getline(file, line)) {
    std::istringstream words(line);
    std::string step;
    if (!(words >> step) || step[0] == '#') continue;
    if (step == "record") {
      int width = 0;
      int height = 0;
      double cap = 0;
      words >> width >> height;
      recorder = (words >> cap) ? FrameRecorder(width, height, static_cast<std::size_t>(cap))
                                : FrameRecorder(width, height);
      picture.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), 0);
      std::cout << "record " << width << ' ' << height << '\n';
    } else if (step == "show" && recorder) {
      std::uint32_t colour = 0;
      std::int64_t at = 0;
      std::size_t pixel = 0;
      words >> std::hex >> colour >> std::dec >> at;
      picture.assign(picture.size(), 0xFF000000u | colour);
      if (words >> pixel) picture.at(pixel) = 0xFF000000u | (colour ^ 0xFFFFFFu);
      recorder->Add(picture.data(), at);
      std::cout << "show " << at << ": " << recorder->FrameCount() << " frames"
                << (recorder->Full() ? ", full" : "") << '\n';
    } else if (step == "finish" && recorder) {
      const Animation animation = recorder->Finish();
      for (std::size_t f = 0; f < animation.frames.size(); ++f) {
        std::cout << "frame " << f << " start " << animation.frames[f].startMs << " duration "
                  << animation.DurationMs(f) << " pixels " << Hex(Hash(animation.frames[f].pixels))
                  << '\n';
      }
      std::cout << "end " << animation.endMs << '\n';
    } else {
      std::cout << "unknown step " << line << '\n';
    }
  }
  return 0;
}
