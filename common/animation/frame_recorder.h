#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "common/animation/animation.h"

// Collects the pictures of a recording as they are shown. Every frame
// stays at least MinFrameMs on screen: a picture that comes sooner after
// the frame before it takes that frame's place (the later picture wins),
// except that the first frame, the picture when recording started, always
// stays; the picture after it then waits until MinFrameMs have passed. A
// picture equal to the one shown adds nothing, its frame just goes on.
class FrameRecorder {
 public:
  static constexpr std::int64_t MinFrameMs = 40;
  // The last picture's time on screen before the animation starts again.
  static constexpr std::int64_t LastFrameMs = 2000;
  // The pictures kept in memory at most, in bytes of pixels.
  static constexpr std::size_t DefaultByteCap = std::size_t{256} << 20;

  FrameRecorder(int width, int height, std::size_t byteCap = DefaultByteCap);

  // Adds the picture `pixels` (width * height values) shown at `nowMs`.
  void Add(const std::uint32_t* pixels, std::int64_t nowMs);
  // No more frames fit under the cap: the recording should end now (the
  // last frame stored is the picture just added).
  bool Full() const { return animation_.frames.size() >= frameCap_; }
  std::size_t FrameCount() const { return animation_.frames.size(); }
  // The frames so far; the last one's time on screen is not known yet.
  const std::vector<Animation::Frame>& Frames() const { return animation_.frames; }
  // The frames so far, the last one shown for LastFrameMs; the recorder is
  // empty afterwards.
  Animation Finish();

 private:
  Animation animation_;
  std::size_t frameCap_;
};
