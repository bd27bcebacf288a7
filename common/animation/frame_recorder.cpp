/*
 * Builds an Animation in memory picture by picture: Add drops, replaces or appends according to
 * the frames stored and the clock, and Finish hands the result over and leaves the recorder ready
 * for another recording of the same size.
 */
#include "common/animation/frame_recorder.h"

#include <algorithm>
#include <utility>

FrameRecorder::FrameRecorder(int width, int height, std::size_t byteCap) {
  animation_.width = width;
  animation_.height = height;
  const std::size_t frameBytes =
      static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * sizeof(std::uint32_t);
  // The first and the last picture always fit.
  frameCap_ = std::max<std::size_t>(2, frameBytes ? byteCap / frameBytes : 2);
}

void FrameRecorder::Add(const std::uint32_t* pixels, std::int64_t nowMs) {
  auto& frames = animation_.frames;
  const std::size_t count =
      static_cast<std::size_t>(animation_.width) * static_cast<std::size_t>(animation_.height);
  const auto same = [&](const Animation::Frame& frame) {
    return std::equal(frame.pixels.begin(), frame.pixels.end(), pixels);
  };
  if (!frames.empty() && same(frames.back())) return;
  // The replaced frame keeps its start: with frames at 0 and 100, a picture at 120 takes over the
  // one at 100. This comes before the Full check, so a full recorder can still update its last
  // frame.
  if (frames.size() >= 2 && nowMs - frames.back().startMs < MinFrameMs) {
    frames.back().pixels.assign(pixels, pixels + count);
    // Back to the picture before: that frame simply goes on.
    if (same(frames[frames.size() - 2])) frames.pop_back();
    return;
  }
  if (Full()) return;
  // A second picture 15 ms after a first at 0 starts at 40, not 15.
  const std::int64_t start =
      frames.empty() ? nowMs : std::max(nowMs, frames.back().startMs + MinFrameMs);
  frames.push_back({std::vector<std::uint32_t>(pixels, pixels + count), start});
}

Animation FrameRecorder::Finish() {
  Animation done = std::move(animation_);
  done.endMs = done.frames.empty() ? 0 : done.frames.back().startMs + LastFrameMs;
  animation_ = Animation{done.width, done.height, {}, 0};
  return done;
}
