#pragma once

#include <cstdint>
#include <string>
#include <vector>

// A recorded sequence of pictures, all of one size, each with the time it
// appeared. Pixels are 0xAARRGGBB, row-major, top row first; the recording
// stores opaque pictures only.
struct Animation {
  struct Frame {
    std::vector<std::uint32_t> pixels;
    std::int64_t startMs = 0;  // on the recording's clock
  };

  int width = 0;
  int height = 0;
  std::vector<Frame> frames;
  std::int64_t endMs = 0;  // when the last frame stops showing

  // How long frame `index` shows: until the next one starts, or until the end.
  std::int64_t DurationMs(std::size_t index) const {
    return (index + 1 < frames.size() ? frames[index + 1].startMs : endMs) - frames[index].startMs;
  }
};

// An encoded file, or why it could not be made (a Polish sentence).
struct EncodedAnimation {
  std::vector<unsigned char> bytes;
  std::string failure;  // empty on success
};
