/*
 * Reads GIF and WebP bytes back through giflib and libwebp's animation decoder. Both functions
 * turn their library's output into the same 0xAARRGGBB pixels and millisecond durations, so that a
 * caller can compare either with what it encoded. A failure met between frames ends the reading
 * with a reason and leaves the frames read before it.
 */
#include "common/animation/tests/decoded_frames.h"

#include <gif_lib.h>
#include <webp/demux.h>

#include <cstring>

namespace {

struct Reader {
  const std::vector<unsigned char>* bytes;
  std::size_t at = 0;
};

// giflib's input callback: hands out the next bytes and moves `at` on. Near the end it returns
// fewer than asked, and 0 once nothing is left.
int Read(GifFileType* gif, GifByteType* into, int length) {
  auto* reader = static_cast<Reader*>(gif->UserData);
  const std::size_t left = reader->bytes->size() - reader->at;
  const std::size_t n = std::min(left, static_cast<std::size_t>(length));
  std::memcpy(into, reader->bytes->data() + reader->at, n);
  reader->at += n;
  return static_cast<int>(n);
}

}  // namespace

DecodedAnimation DecodeGif(const std::vector<unsigned char>& bytes) {
  DecodedAnimation out;
  Reader reader{&bytes};
  int error = 0;
  GifFileType* gif = DGifOpen(&reader, Read, &error);
  if (!gif) {
    out.failure = GifErrorString(error);
    return out;
  }
  if (DGifSlurp(gif) != GIF_OK) {
    out.failure = GifErrorString(gif->Error);
    DGifCloseFile(gif, &error);
    return out;
  }
  out.width = gif->SWidth;
  out.height = gif->SHeight;
  for (int i = 0; i < gif->ImageCount; ++i) {
    const SavedImage& image = gif->SavedImages[i];
    const ColorMapObject* map =
        image.ImageDesc.ColorMap ? image.ImageDesc.ColorMap : gif->SColorMap;
    // Frames are taken as they are, not drawn over one another, so one smaller than the screen
    // would not be the whole picture shown.
    if (!map || image.ImageDesc.Left != 0 || image.ImageDesc.Top != 0 ||
        image.ImageDesc.Width != out.width || image.ImageDesc.Height != out.height) {
      out.failure = "frame " + std::to_string(i) + " is not a whole picture with a palette";
      break;
    }
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(out.width) * out.height);
    for (std::size_t p = 0; p < pixels.size(); ++p) {
      const GifColorType c = map->Colors[image.RasterBits[p]];
      pixels[p] =
          0xFF000000u | (std::uint32_t{c.Red} << 16) | (std::uint32_t{c.Green} << 8) | c.Blue;
    }
    out.frames.push_back(std::move(pixels));
    GraphicsControlBlock control{};
    // A frame without a control block leaves the zeroed `control` as it is and gets a duration of
    // 0.
    DGifSavedExtensionToGCB(gif, i, &control);
    out.durationsMs.push_back(control.DelayTime * 10);
  }
  DGifCloseFile(gif, &error);
  return out;
}

DecodedAnimation DecodeWebP(const std::vector<unsigned char>& bytes) {
  DecodedAnimation out;
  const WebPData data{bytes.data(), bytes.size()};
  WebPAnimDecoderOptions options;
  WebPAnimDecoderOptionsInit(&options);
  options.color_mode = MODE_BGRA;  // little-endian 0xAARRGGBB
  WebPAnimDecoder* decoder = WebPAnimDecoderNew(&data, &options);
  if (!decoder) {
    out.failure = "WebPAnimDecoderNew failed";
    return out;
  }
  WebPAnimInfo info;
  WebPAnimDecoderGetInfo(decoder, &info);
  out.width = static_cast<int>(info.canvas_width);
  out.height = static_cast<int>(info.canvas_height);
  int previous = 0;
  while (WebPAnimDecoderHasMoreFrames(decoder)) {
    std::uint8_t* buffer = nullptr;
    int timestamp = 0;  // when the frame ends
    if (!WebPAnimDecoderGetNext(decoder, &buffer, &timestamp)) {
      out.failure = "WebPAnimDecoderGetNext failed";
      break;
    }
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(out.width) * out.height);
    // The buffer belongs to the decoder, which reuses it for the next frame, so the pixels are
    // copied out.
    std::memcpy(pixels.data(), buffer, pixels.size() * 4);
    out.frames.push_back(std::move(pixels));
    // Timestamps count from the start: ends at 40 and 250 give durations of 40 and 210.
    out.durationsMs.push_back(timestamp - previous);
    previous = timestamp;
  }
  WebPAnimDecoderDelete(decoder);
  return out;
}
