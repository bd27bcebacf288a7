/*
 * Turns a recorded animation into the bytes of a looping lossless WebP by way of libwebp's
 * animation encoder. One picture buffer is allocated and refilled for each frame, then added with
 * its start time; a closing call gives the end time before the file is assembled. Every early
 * return leaves a message in result.failure.
 */
#include "common/animation/webp_encoder.h"

#include <webp/encode.h>
#include <webp/mux.h>

#include <algorithm>
#include <limits>
#include <memory>

namespace {

struct EncoderDeleter {
  void operator()(WebPAnimEncoder* encoder) const { WebPAnimEncoderDelete(encoder); }
};

struct PictureFreer {
  void operator()(WebPPicture* picture) const { WebPPictureFree(picture); }
};

// Takes null when there is no encoder to ask; the message then ends without a reason in brackets.
std::string Failure(const WebPAnimEncoder* encoder) {
  const char* why =
      encoder ? WebPAnimEncoderGetError(const_cast<WebPAnimEncoder*>(encoder)) : nullptr;
  return std::string("Biblioteka WebP nie zapisała nagrania") +
         (why && *why ? std::string(" (") + why + ")." : std::string("."));
}

}  // namespace

EncodedAnimation EncodeWebP(const Animation& animation) {
  EncodedAnimation result;
  if (animation.frames.empty()) {
    result.failure = "Nagranie nie ma ani jednej klatki.";
    return result;
  }
  const std::int64_t origin = animation.frames.front().startMs;
  // The encoder takes times as int milliseconds. They count from the first frame, so a recording
  // from 5000 to 9000 is encoded as 0 to 4000.
  if (animation.endMs - origin > std::numeric_limits<int>::max()) {
    result.failure = "Nagranie jest za długie dla pliku WebP.";
    return result;
  }
  WebPAnimEncoderOptions options;
  WebPConfig config;
  if (!WebPAnimEncoderOptionsInit(&options) || !WebPConfigInit(&config)) {
    result.failure = Failure(nullptr);
    return result;
  }
  options.anim_params.loop_count = 0;  // without end
  options.anim_params.bgcolor = 0xFFFFFFFF;
  // Lossless frames only, each picture's colours exact.
  options.allow_mixed = 0;
  WebPConfigLosslessPreset(&config, 2);
  // Without this the encoder may change the colour values under fully transparent pixels.
  config.exact = 1;
  std::unique_ptr<WebPAnimEncoder, EncoderDeleter> encoder(
      WebPAnimEncoderNew(animation.width, animation.height, &options));
  if (!encoder) {
    result.failure = Failure(nullptr);
    return result;
  }
  WebPPicture picture;
  if (!WebPPictureInit(&picture)) {
    result.failure = Failure(nullptr);
    return result;
  }
  // Must be set before WebPPictureAlloc, which chooses between ARGB and YUV buffers by it.
  picture.use_argb = 1;
  picture.width = animation.width;
  picture.height = animation.height;
  if (!WebPPictureAlloc(&picture)) {
    result.failure = Failure(nullptr);
    return result;
  }
  // Frees only the pixel buffers; the struct itself is on the stack.
  const std::unique_ptr<WebPPicture, PictureFreer> owned(&picture);
  for (const Animation::Frame& frame : animation.frames) {
    // Copied row by row because argb_stride, counted in pixels, may be larger than the width.
    for (int row = 0; row < animation.height; ++row) {
      const auto from = frame.pixels.begin() + static_cast<std::ptrdiff_t>(row) * animation.width;
      std::copy(from, from + animation.width,
                picture.argb + static_cast<std::ptrdiff_t>(row) * picture.argb_stride);
    }
    if (!WebPAnimEncoderAdd(encoder.get(), &picture, static_cast<int>(frame.startMs - origin),
                            &config)) {
      result.failure = Failure(encoder.get());
      return result;
    }
  }
  WebPData data;
  WebPDataInit(&data);
  // The null picture marks the end of input; its time fixes how long the last frame shows.
  if (!WebPAnimEncoderAdd(encoder.get(), nullptr, static_cast<int>(animation.endMs - origin),
                          nullptr) ||
      !WebPAnimEncoderAssemble(encoder.get(), &data)) {
    result.failure = Failure(encoder.get());
    return result;
  }
  result.bytes.assign(data.bytes, data.bytes + data.size);
  WebPDataClear(&data);
  return result;
}
