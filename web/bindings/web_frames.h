#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "common/animation/frame_recorder.h"

class WebProgram;

// A recording's frames as the page keeps them, by the desktop's own
// FrameRecorder, in the module's memory. A picture comes either from the
// program's plots, read where they are (several are laid side by side into
// one reused buffer), or from the page, drawn into that buffer.
class WebFrames {
 public:
  WebFrames(int width, int height);
  WebFrames(int width, int height, double byteCap);

  // The buffer the page draws its own picture into (Width() * Height()
  // values), then adds it with Add.
  std::uint32_t* Picture();
  std::size_t PictureSize() const { return pixelCount_; }
  void Add(double nowMs);
  // The plots `plots` of `program`, left to right; they must make up the
  // recording's size.
  void AddPlots(const WebProgram& program, const std::vector<int>& plots, double nowMs);

  // No more frames fit: under the cap, or in the memory the browser gives.
  bool Full() const { return starved_ || recorder_.Full(); }

  // The frames so far, or once finished all of them; pixels stay where
  // they are until the next picture.
  int FrameCount() const { return static_cast<int>(Frames().size()); }
  const std::uint32_t* FramePixels(int index) const { return Frame(index).pixels.data(); }
  double FrameStartMs(int index) const { return static_cast<double>(Frame(index).startMs); }

  // Takes no more pictures; EndMs is when the last frame stops showing.
  void Finish();
  double EndMs() const { return done_ ? static_cast<double>(done_->endMs) : 0.0; }

 private:
  void Take(const std::uint32_t* pixels, double nowMs);
  const std::vector<Animation::Frame>& Frames() const {
    return done_ ? done_->frames : recorder_.Frames();
  }
  const Animation::Frame& Frame(int index) const {
    return Frames().at(static_cast<std::size_t>(index));
  }

  int width_;
  int height_;
  std::size_t pixelCount_;
  FrameRecorder recorder_;
  std::optional<Animation> done_;
  std::vector<std::uint32_t> picture_;  // allocated at its first use
  bool starved_ = false;                // a picture found no memory
};
