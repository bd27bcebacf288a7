/*
 * Encodes made-up animations and decodes them again, expecting the size, the pixels and the
 * durations back. Picture makes the pixels, Sample puts them on a clock, and ExpectDecodesTo does
 * the round trip. The EncoderTest cases run for each entry of Formats; the tests after them cover
 * what differs, GIF's rounding and 256-colour limit and WebP's freedom from that limit.
 */
#include <gtest/gtest.h>

#include <functional>

#include "common/animation/gif_encoder.h"
#include "common/animation/tests/decoded_frames.h"
#include "common/animation/webp_encoder.h"

namespace {

using Encoder = EncodedAnimation (*)(const Animation&);
using Decoder = DecodedAnimation (*)(const std::vector<unsigned char>&);

struct Format {
  const char* name;
  Encoder encode;
  Decoder decode;
};

const Format Formats[] = {{"gif", EncodeGif, DecodeGif}, {"webp", EncodeWebP, DecodeWebP}};

class EncoderTest : public testing::TestWithParam<Format> {};

// A frame whose pixels depend on their place and on `seed`, with `colours`
// different colours in it (the plots' own colours among them).
std::vector<std::uint32_t> Picture(int width, int height, int colours, std::uint32_t seed) {
  std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width) * height);
  for (std::size_t i = 0; i < pixels.size(); ++i) {
    // 7 shares no factor with the colour counts used here, so `k` takes every value below
    // `colours` if there are enough pixels. The odd multiplier keeps different `k` different in
    // the low 24 bits, so the count of colours is exact.
    const std::uint32_t k = static_cast<std::uint32_t>((i * 7 + seed) % colours);
    pixels[i] = 0xFF000000u | ((k * 2654435761u + seed) & 0xFFFFFFu);
  }
  return pixels;
}

Animation Sample(int width, int height, const std::vector<std::int64_t>& starts, std::int64_t end,
                 int colours) {
  Animation animation{width, height, {}, end};
  for (std::size_t f = 0; f < starts.size(); ++f)
    animation.frames.push_back(
        {Picture(width, height, colours, static_cast<std::uint32_t>(f * 977 + 3)), starts[f]});
  return animation;
}

void ExpectDecodesTo(const Format& format, const Animation& animation,
                     const std::vector<int>& durations) {
  const EncodedAnimation encoded = format.encode(animation);
  ASSERT_EQ(encoded.failure, "");
  const DecodedAnimation decoded = format.decode(encoded.bytes);
  ASSERT_EQ(decoded.failure, "");
  EXPECT_EQ(decoded.width, animation.width);
  EXPECT_EQ(decoded.height, animation.height);
  ASSERT_EQ(decoded.frames.size(), animation.frames.size());
  // Compared as a whole, so that a mismatch prints the frame's number and not up to 180000 pixels.
  for (std::size_t f = 0; f < decoded.frames.size(); ++f)
    EXPECT_TRUE(decoded.frames[f] == animation.frames[f].pixels) << "frame " << f;
  EXPECT_EQ(decoded.durationsMs, durations);
}

TEST_P(EncoderTest, EveryFrameDecodesToItsPixelsAndTime) {
  // Starts on a clock that is not zero; times in whole hundredths.
  ExpectDecodesTo(GetParam(), Sample(7, 5, {1000, 1040, 1250, 4000}, 6000, 5),
                  {40, 210, 2750, 2000});
}

TEST_P(EncoderTest, PlotSizedFramesWithAFullPaletteStayExact) {
  ExpectDecodesTo(GetParam(), Sample(600, 300, {0, 120, 160}, 2160, 256), {120, 40, 2000});
}

TEST_P(EncoderTest, ASingleFrameIsAPictureOfItsOwn) {
  // libwebp writes one frame as a still image, which has no duration.
  const int shown = GetParam().encode == EncodeWebP ? 0 : 2000;
  ExpectDecodesTo(GetParam(), Sample(3, 2, {500}, 2500, 2), {shown});
}

TEST_P(EncoderTest, NoFramesIsAFailure) {
  const EncodedAnimation encoded = GetParam().encode(Animation{4, 4, {}, 0});
  EXPECT_NE(encoded.failure, "");
  EXPECT_TRUE(encoded.bytes.empty());
}

INSTANTIATE_TEST_SUITE_P(Formats, EncoderTest, testing::ValuesIn(Formats),
                         [](const testing::TestParamInfo<Format>& info) {
                           return std::string(info.param.name);
                         });

TEST(GifEncoderTest, TimesRoundToHundredthsWithoutAddingUp) {
  // Each frame shows 43 ms: rounding each duration alone would give 40 every
  // time and lose 9 ms over three frames; the starts are rounded instead.
  const Animation animation = Sample(4, 4, {0, 43, 86}, 129, 3);
  const DecodedAnimation decoded = DecodeGif(EncodeGif(animation).bytes);
  // The starts 0, 43, 86 and the end 129 round to 0, 4, 9 and 13 hundredths, which lie 4, 5 and 4
  // apart.
  EXPECT_EQ(decoded.durationsMs, (std::vector<int>{40, 50, 40}));
}

TEST(GifEncoderTest, AFrameOfMoreThan256ColoursFailsNamingIt) {
  Animation animation = Sample(20, 20, {0, 100}, 200, 4);
  // 257 colours is one too many, and 400 pixels have room for them all. The first frame is valid
  // and goes to the encoder before this one fails, so the empty bytes show that a late failure
  // discards it too.
  animation.frames[1].pixels = Picture(20, 20, 257, 1);
  const EncodedAnimation encoded = EncodeGif(animation);
  EXPECT_TRUE(encoded.bytes.empty());
  EXPECT_NE(encoded.failure.find("Klatka 2 ma 257 kolorów"), std::string::npos) << encoded.failure;
}

TEST(WebPEncoderTest, TakesAFrameOfManyColours) {
  // 64 by 64 is 4096 pixels, so each has a colour of its own. Formats[1] is the WebP entry and
  // depends on the order of that table.
  ExpectDecodesTo(Formats[1], Sample(64, 64, {0, 50}, 2050, 4096), {50, 2000});
}

}  // namespace
