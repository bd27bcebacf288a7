/*
 * Feeds the recorder pictures of a single colour, so one number tells which picture ended up in
 * which frame. The first test runs timed sequences from a table and compares the finished
 * animation with the expected frames; the other two set a small cap and check Full() between calls
 * to Add.
 */
#include "common/animation/frame_recorder.h"

#include <gtest/gtest.h>

namespace {

constexpr int W = 3;
constexpr int H = 2;

// A 3 x 2 picture of one colour.
std::vector<std::uint32_t> Flat(std::uint32_t colour) {
  return std::vector<std::uint32_t>(W * H, 0xFF000000u | colour);
}

struct Shown {
  std::uint32_t colour;
  std::int64_t atMs;
};

struct Kept {
  std::uint32_t colour;
  std::int64_t startMs;
};

struct Case {
  const char* what;
  std::vector<Shown> shown;
  std::vector<Kept> kept;
};

// In the second row 110 and 139 are less than 40 ms after 100, so colour 4 ends up in the frame at
// 100; 140 is exactly 40 ms later and opens its own.
const Case Cases[] = {
    {"frames 40 ms apart or more stay as they came",
     {{1, 100}, {2, 140}, {3, 500}},
     {{1, 100}, {2, 140}, {3, 500}}},
    {"a picture within 40 ms takes the frame's place, the later winning",
     {{1, 0}, {2, 100}, {3, 110}, {4, 139}, {5, 140}},
     {{1, 0}, {4, 100}, {5, 140}}},
    {"the first frame stays; the next waits until 40 ms have passed",
     {{1, 0}, {2, 5}, {3, 20}, {4, 80}},
     {{1, 0}, {3, 40}, {4, 80}}},
    {"an unchanged picture adds nothing",
     {{1, 0}, {1, 100}, {2, 200}, {2, 300}},
     {{1, 0}, {2, 200}}},
    {"back to the picture before within 40 ms: that frame goes on",
     {{1, 0}, {2, 100}, {3, 200}, {2, 210}},
     {{1, 0}, {2, 100}}},
};

TEST(FrameRecorderTest, KeepsFramesAsShownWithAtLeast40Ms) {
  for (const Case& c : Cases) {
    SCOPED_TRACE(c.what);
    FrameRecorder recorder(W, H);
    for (const Shown& s : c.shown) recorder.Add(Flat(s.colour).data(), s.atMs);
    const Animation animation = recorder.Finish();
    // Stops the test on a mismatch, since the loop below indexes both lists by the same f.
    ASSERT_EQ(animation.frames.size(), c.kept.size());
    for (std::size_t f = 0; f < c.kept.size(); ++f) {
      EXPECT_EQ(animation.frames[f].pixels, Flat(c.kept[f].colour)) << "frame " << f;
      EXPECT_EQ(animation.frames[f].startMs, c.kept[f].startMs) << "frame " << f;
      EXPECT_GE(animation.DurationMs(f), FrameRecorder::MinFrameMs) << "frame " << f;
    }
    // The end counts from the last kept start: in the fourth row 200, not the 300 of the last Add.
    EXPECT_EQ(animation.endMs, c.kept.back().startMs + FrameRecorder::LastFrameMs);
  }
}

TEST(FrameRecorderTest, IsFullAtTheCapAndKeepsNoMore) {
  const std::size_t frameBytes = W * H * sizeof(std::uint32_t);
  // A frame takes 3 * 2 * 4 = 24 bytes, so the cap is 84: three frames use 72, a fourth would need
  // 96.
  FrameRecorder recorder(W, H, 3 * frameBytes + frameBytes / 2);
  for (std::uint32_t k = 1; k <= 2; ++k) recorder.Add(Flat(k).data(), k * 100);
  EXPECT_FALSE(recorder.Full());
  recorder.Add(Flat(3).data(), 300);
  EXPECT_TRUE(recorder.Full());
  recorder.Add(Flat(4).data(), 400);
  const Animation animation = recorder.Finish();
  ASSERT_EQ(animation.frames.size(), 3u);
  EXPECT_EQ(animation.frames.back().pixels, Flat(3));
}

TEST(FrameRecorderTest, AlwaysHoldsTheFirstAndTheLastPicture) {
  FrameRecorder recorder(W, H, 1);
  recorder.Add(Flat(1).data(), 0);
  EXPECT_FALSE(recorder.Full());
  recorder.Add(Flat(2).data(), 100);
  EXPECT_TRUE(recorder.Full());
  EXPECT_EQ(recorder.Finish().frames.size(), 2u);
}

}  // namespace
