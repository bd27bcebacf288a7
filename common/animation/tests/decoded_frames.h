#pragma once

#include <string>
#include <vector>

#include "common/animation/animation.h"

// A file read back by the format's own decoder: every frame as the whole
// picture it shows (0xAARRGGBB) and its duration in ms, or why it failed.
struct DecodedAnimation {
  int width = 0;
  int height = 0;
  std::vector<std::vector<std::uint32_t>> frames;
  std::vector<int> durationsMs;
  std::string failure;
};

DecodedAnimation DecodeGif(const std::vector<unsigned char>& bytes);
DecodedAnimation DecodeWebP(const std::vector<unsigned char>& bytes);
