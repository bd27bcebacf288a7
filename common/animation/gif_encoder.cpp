/*
 * Writes an Animation through giflib into a byte vector. EncodeGif opens the encoder on the
 * result's own bytes and puts the screen and the loop extension once; then each frame gets its
 * palette, delay, image header and rows, in the order the format wants. The first failing step
 * closes the encoder, empties the bytes and leaves a reason, so a failed result never carries half
 * a file.
 */
#include "common/animation/gif_encoder.h"

#include <gif_lib.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>

namespace {

constexpr int MaxColours = 256;
constexpr std::int64_t MaxDelay = 65535;  // hundredths, the field's limit

// giflib's output callback: appends to the vector given to EGifOpen as user data. Returning the
// full length tells the library that everything was written.
int Write(GifFileType* gif, const GifByteType* bytes, int length) {
  auto* out = static_cast<std::vector<unsigned char>*>(gif->UserData);
  out->insert(out->end(), bytes, bytes + length);
  return length;
}

// Closes the encoder on the early returns. On success EncodeGif releases the pointer and closes it
// itself, to see the closing error that this deleter drops.
struct GifCloser {
  void operator()(GifFileType* gif) const { EGifCloseFile(gif, nullptr); }
};
struct MapFreer {
  void operator()(ColorMapObject* map) const { GifFreeMapObject(map); }
};

// Hundredths of a second since the first frame, rounded, so that rounding
// never adds up over many frames.
std::int64_t Hundredths(std::int64_t ms) { return (ms + 5) / 10; }

std::string Failure(const char* what) {
  return std::string("Biblioteka GIF nie zapisała nagrania (") + what + ").";
}

// The frame's colours, sorted, as the palette, and each pixel's index in it.
bool Index(const std::vector<std::uint32_t>& pixels, std::vector<std::uint32_t>& colours,
           std::vector<GifPixelType>& indices) {
  colours = pixels;
  std::sort(colours.begin(), colours.end());
  colours.erase(std::unique(colours.begin(), colours.end()), colours.end());
  // `colours` stays filled on failure, since EncodeGif puts its size in the message. With at most
  // 256 colours every index fits the one byte of a GifPixelType.
  if (colours.size() > MaxColours) return false;
  indices.resize(pixels.size());
  for (std::size_t i = 0; i < pixels.size(); ++i) {
    indices[i] = static_cast<GifPixelType>(
        std::lower_bound(colours.begin(), colours.end(), pixels[i]) - colours.begin());
  }
  return true;
}

// Five colours give eight entries, the last three black and used by no pixel. GifMakeMapObject
// copies the entries, so the local vector may go when this returns.
std::unique_ptr<ColorMapObject, MapFreer> Palette(const std::vector<std::uint32_t>& colours) {
  int size = 2;  // the format takes powers of two only
  while (size < static_cast<int>(colours.size())) size *= 2;
  std::vector<GifColorType> entries(static_cast<std::size_t>(size), GifColorType{0, 0, 0});
  for (std::size_t i = 0; i < colours.size(); ++i) {
    entries[i] = {static_cast<GifByteType>(colours[i] >> 16),
                  static_cast<GifByteType>(colours[i] >> 8), static_cast<GifByteType>(colours[i])};
  }
  return std::unique_ptr<ColorMapObject, MapFreer>(GifMakeMapObject(size, entries.data()));
}

bool PutLoop(GifFileType* gif) {
  static const GifByteType name[] = "NETSCAPE2.0";
  const GifByteType forever[] = {1, 0, 0};
  return EGifPutExtensionLeader(gif, APPLICATION_EXT_FUNC_CODE) == GIF_OK &&
         EGifPutExtensionBlock(gif, 11, name) == GIF_OK &&
         EGifPutExtensionBlock(gif, 3, forever) == GIF_OK && EGifPutExtensionTrailer(gif) == GIF_OK;
}

bool PutDelay(GifFileType* gif, std::int64_t hundredths) {
  GraphicsControlBlock control{};
  control.DisposalMode = DISPOSE_DO_NOT;
  control.UserInputFlag = false;
  // The field has 16 bits, so a longer delay is cut to 655.35 s.
  control.DelayTime = static_cast<int>(std::clamp<std::int64_t>(hundredths, 0, MaxDelay));
  control.TransparentColor = NO_TRANSPARENT_COLOR;
  GifByteType extension[4];
  EGifGCBToExtension(&control, extension);
  return EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, 4, extension) == GIF_OK;
}

}  // namespace

EncodedAnimation EncodeGif(const Animation& animation) {
  EncodedAnimation result;
  if (animation.frames.empty()) {
    result.failure = "Nagranie nie ma ani jednej klatki.";
    return result;
  }
  int error = 0;
  // giflib keeps the address of `result.bytes` and writes there until it is closed, so `result`
  // must stay in place while `gif` is open.
  std::unique_ptr<GifFileType, GifCloser> gif(EGifOpen(&result.bytes, Write, &error));
  // Closed before the bytes go, so that no trailer lands in a failed result.
  const auto fail = [&](std::string why) {
    gif.reset();
    result.bytes.clear();
    result.failure = std::move(why);
    return result;
  };
  if (!gif) return fail(Failure(GifErrorString(error)));
  // The loop and the delay are extension blocks, which belong to GIF89a.
  EGifSetGifVersion(gif.get(), true);
  if (EGifPutScreenDesc(gif.get(), animation.width, animation.height, 8, 0, nullptr) != GIF_OK ||
      !PutLoop(gif.get()))
    return fail(Failure(GifErrorString(gif->Error)));
  const std::int64_t origin = animation.frames.front().startMs;
  std::vector<std::uint32_t> colours;
  std::vector<GifPixelType> indices;
  for (std::size_t f = 0; f < animation.frames.size(); ++f) {
    const Animation::Frame& frame = animation.frames[f];
    if (!Index(frame.pixels, colours, indices)) {
      return fail("Klatka " + std::to_string(f + 1) + " ma " + std::to_string(colours.size()) +
                  " kolorów, a GIF mieści najwyżej 256. Zapisz nagranie jako WebP.");
    }
    const std::int64_t start = frame.startMs - origin;
    const auto palette = Palette(colours);
    // The delay is the rounded end less the rounded start, not a rounded duration: three frames of
    // 45 ms from 0 end at 5, 9 and 14 hundredths and get delays of 5, 4 and 5.
    if (!palette ||
        !PutDelay(gif.get(), Hundredths(start + animation.DurationMs(f)) - Hundredths(start)) ||
        EGifPutImageDesc(gif.get(), 0, 0, animation.width, animation.height, false,
                         palette.get()) != GIF_OK)
      return fail(Failure(GifErrorString(gif->Error)));
    for (int row = 0; row < animation.height; ++row) {
      if (EGifPutLine(gif.get(), indices.data() + static_cast<std::size_t>(row) * animation.width,
                      animation.width) != GIF_OK)
        return fail(Failure(GifErrorString(gif->Error)));
    }
  }
  // The trailer goes out on closing, which frees the file either way.
  if (EGifCloseFile(gif.release(), &error) != GIF_OK) return fail(Failure(GifErrorString(error)));
  return result;
}
