#include "competitive/core/competitive_demo.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "common/core/testing/attach_checks.h"
#include "common/core/testing/fakes.h"
#include "common/core/testing/raster.h"
#include "competitive/core/voronoi_map.h"
#include "competitive/tests/competitive_fixture.h"

namespace {

// Held as std::string so that they can stand in the vectors compared with notices.messages.
const std::string NotInteger(MsgNotInteger);
const std::string ClassRange(MsgClassCountRange);

// The reference for a panel after start-up or a reset, compared pixel by pixel with SamePixels.
PlotPanel ClearedPanel() {
  PlotPanel panel;
  panel.ClearPanel();
  return panel;
}

// Dirties every pixel beforehand, so that a step that fails to clear the panel shows up in the
// comparison.
void Paint(PlotPanel& panel, Colour colour) {
  for (std::int32_t y = 0; y < PlotPanel::Size; ++y) {
    for (std::int32_t x = 0; x < PlotPanel::Size; ++x) panel.SetPixel(x, y, colour);
  }
}

// The colours found in the 15 x 15 square around a circle's centre pixel.
std::vector<Colour> ColoursAround(const PlotPanel& panel, std::int32_t cx, std::int32_t cy) {
  // There is no bounds check, so a centre must lie at least 7 pixels inside the panel; the tests
  // use 50, 150 and 250.
  std::vector<Colour> found;
  for (std::int32_t y = cy - 7; y <= cy + 7; ++y) {
    for (std::int32_t x = cx - 7; x <= cx + 7; ++x) {
      const Colour c = panel.Pixel(x, y);
      if (std::find(found.begin(), found.end(), c) == found.end()) found.push_back(c);
    }
  }
  // Sorting makes the result independent of the scan order. Expected lists must therefore be
  // ascending too: black (0) or a picked colour first, then white.
  std::sort(found.begin(), found.end());
  return found;
}

// A position costs two uniform draws, x and y, so nine prototypes log 18 letters and 2010 samples
// log 4020.
std::string Uniforms(std::size_t n) { return std::string(n, 'U'); }

class CompetitiveDemoTest : public MurethFixture {
 protected:
  // The window's creation; afterwards the logs hold only what follows.
  void Start() {
    demo.FormCreate();
    // Only the logs are emptied. Numbers scripted before Start are used up by start-up's own
    // draws, so those meant for a later step must be set after it.
    random.calls.clear();
    random.belowArguments.clear();
    notices.messages.clear();
  }
};

TEST_F(CompetitiveDemoTest, AttachRefusesEveryMissingObjectAndKeepsItsBinding) {
  FakeField otherEpoch, otherClass;
  PlotPanel otherLeft, otherRight;
  RecordingNotices otherNotices;
  const CompetitiveIo other{&otherEpoch, &otherClass, &otherLeft, &otherRight, &otherNotices};
  // Each entry nulls one pointer of an otherwise complete set, so a refusal can only come from the
  // member it names.
  ExpectNullMembersRefused<CompetitiveIo>(
      "CompetitiveDemo", other,
      {{"edtNLoop", [](CompetitiveIo& io) { io.edtNLoop = nullptr; }},
       {"edtNClass", [](CompetitiveIo& io) { io.edtNClass = nullptr; }},
       {"imgL", [](CompetitiveIo& io) { io.imgL = nullptr; }},
       {"imgR", [](CompetitiveIo& io) { io.imgR = nullptr; }},
       {"notices", [](CompetitiveIo& io) { io.notices = nullptr; }}},
      [this](const CompetitiveIo& io) { demo.Attach(io); });
  // The refused objects were not bound: start-up still writes the fixture's
  // fields. Without a progress sink the other objects are taken.
  demo.FormCreate();
  // Text in the fixture's field and none in the other one shows that not even part of a refused
  // set was bound.
  EXPECT_NE(epochField.Text(), "");
  EXPECT_EQ(otherEpoch.Text(), "");
  ASSERT_NO_THROW(demo.Attach(other));
  demo.FormCreate();
  EXPECT_EQ(otherEpoch.Text(), epochField.Text());
}

TEST_F(CompetitiveDemoTest, FormCreateFillsTheFieldsSeedsFillsThePaletteAndResets) {
  // Both panels and the pen start in a state that differs from the expected one (width 5 against
  // 2, red against black), so the checks below can't pass by default.
  Paint(left, colours::Red);
  Paint(right, colours::Green);
  left.SetPenWidth(5);
  left.SetPenColor(colours::Red);

  demo.FormCreate();

  EXPECT_EQ(epochField.Text(), "200");
  EXPECT_EQ(classField.Text(), "9");
  EXPECT_TRUE(notices.messages.empty());
  // Seed, 100 colours of three levels, then nine prototypes of two draws.
  EXPECT_EQ(random.calls, "S" + std::string(300, 'I') + Uniforms(18));
  const PrototypeLayer& layer = demo.Layer();
  EXPECT_EQ(layer.ClassCount(), 9);
  EXPECT_EQ(layer.EpochSize(), 200);
  EXPECT_TRUE(SamePixels(left, ClearedPanel()));
  EXPECT_TRUE(SamePixels(right, ClearedPanel()));
  EXPECT_EQ(left.PenWidth(), 2);
  EXPECT_EQ(left.PenColor(), colours::Black);
  // A coordinate is (U - 0.5) * 3, so draws between 0 and 1 land between -1.5 and 1.5; U = 0.9
  // gives 1.2.
  for (int i = 0; i < 9; ++i) {
    EXPECT_LT(std::abs(layer.Wx()[i]), 1.5);
    EXPECT_LT(std::abs(layer.Wy()[i]), 1.5);
  }
}

// The two texts typed in, the notices expected in order, the texts left in the fields and the
// values then in force.
struct ReadingCase {
  const char* epochText;
  const char* classText;
  std::vector<std::string> messages;
  const char* epochAfter;
  const char* classAfter;
  std::int32_t epochSize;
  std::int32_t classCount;
};

TEST_F(CompetitiveDemoTest, ReadParametersFallsBackAndKeepsTheClassCountInRange) {
  // The epoch size takes any integer, even a negative one, while the class count must lie in 2 to
  // 32. A refused text is replaced by the default, 200 or 9, and the other field keeps its own
  // value, as in the "-5" row. The epoch field is read first: "1.5" with "0" gives NotInteger,
  // then ClassRange. A leading $ marks hexadecimal, so "$1F" is 31.
  const ReadingCase cases[] = {
      {"200", "9", {}, "200", "9", 200, 9},
      {"-1", "2", {}, "-1", "2", -1, 2},
      {"0", "32", {}, "0", "32", 0, 32},
      {"2147483647", "$1F", {}, "2147483647", "$1F", 2147483647, 31},
      {"abc", "12", {NotInteger}, "200", "12", 200, 12},
      {"200", "abc", {NotInteger}, "200", "9", 200, 9},
      {"200", "1", {ClassRange}, "200", "9", 200, 9},
      {"200", "33", {ClassRange}, "200", "9", 200, 9},
      {"-5", "-2147483648", {ClassRange}, "-5", "9", -5, 9},
      {"1.5", "0", {NotInteger, ClassRange}, "200", "9", 200, 9},
      {"", "zz", {NotInteger, NotInteger}, "200", "9", 200, 9},
  };
  for (const ReadingCase& c : cases) {
    SCOPED_TRACE(std::string("'") + c.epochText + "', '" + c.classText + "'");
    epochField.SetText(c.epochText);
    classField.SetText(c.classText);
    notices.messages.clear();
    demo.ReadParameters();
    EXPECT_EQ(notices.messages, c.messages);
    EXPECT_EQ(epochField.Text(), c.epochAfter);
    EXPECT_EQ(classField.Text(), c.classAfter);
    EXPECT_EQ(demo.Layer().EpochSize(), c.epochSize);
    EXPECT_EQ(demo.Layer().ClassCount(), c.classCount);
  }
  // Reading parameters must not touch the random source, or every later draw would shift.
  EXPECT_TRUE(random.calls.empty());
}

TEST_F(CompetitiveDemoTest, BadClassCountBeforeResetAndRunShowsOneMessage) {
  Start();
  classField.SetText("abc");
  // The reset reads "abc", shows the notice and writes "9" back, so the run that follows finds a
  // valid text and stays silent.
  demo.InitNet();
  demo.Train();
  EXPECT_EQ(notices.messages, std::vector<std::string>{NotInteger});
  EXPECT_EQ(classField.Text(), "9");
  EXPECT_EQ(demo.Layer().ClassCount(), 9);
  // The reset places nine prototypes; the run draws 10 x 201 samples and a colour.
  EXPECT_EQ(random.calls, Uniforms(18) + Uniforms(4020) + "III");
}

TEST_F(CompetitiveDemoTest, RunChecksTheClassCountAndNeverReinitialises) {
  // The values on either side of both limits: 1 and 33 are refused and leave nine classes, 2 and
  // 32 are taken.
  struct Case {
    const char* classText;
    bool rejected;
    std::int32_t classCount;
  } const cases[] = {{"1", true, 9}, {"33", true, 9}, {"2", false, 2}, {"32", false, 32}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.classText);
    Start();
    classField.SetText(c.classText);
    demo.Train();
    EXPECT_EQ(notices.messages,
              c.rejected ? std::vector<std::string>{ClassRange} : std::vector<std::string>{});
    EXPECT_EQ(classField.Text(), c.rejected ? "9" : c.classText);
    EXPECT_EQ(demo.Layer().ClassCount(), c.classCount);
    EXPECT_EQ(random.calls, Uniforms(4020) + "III");  // samples only, no new positions
    classField.SetText("9");
  }
}

TEST_F(CompetitiveDemoTest, RaisedClassCountWithoutResetStartsNewPrototypesAtTheCentre) {
  // The nine prototypes of start-up all at (1.2, 1.2), pixel (270, 270).
  random.uniforms.assign(18, 0.9);
  // Start-up consumes the 18 scripted draws here, which is why they are assigned before this call.
  Start();
  epochField.SetText("0");  // ten samples: nothing moves more than a pixel
  classField.SetText("12");
  demo.Train();

  const PrototypeLayer& layer = demo.Layer();
  EXPECT_EQ(layer.ClassCount(), 12);
  // Prototype 9 shares its place with 10 (and at first 11), which take every
  // tie, so it never moves.
  EXPECT_EQ(layer.Wx()[9], 0.0);
  EXPECT_EQ(layer.Wy()[9], 0.0);
  for (int i = 10; i < 12; ++i) {
    // A win moves a prototype by 0.0005 of its distance to the sample, at most about 1.5 on each
    // axis. Ten wins add up to 0.0075 at most, which stays under 0.01 and within one pixel.
    EXPECT_LT(std::abs(layer.Wx()[i]), 0.01);
    EXPECT_LT(std::abs(layer.Wy()[i]), 0.01);
  }
  // Black circles around (150, 150) with a white inside; no circle anywhere
  // but there and around (270, 270).
  const std::vector<Colour> centre = ColoursAround(left, 150, 150);
  EXPECT_EQ(centre, (std::vector<Colour>{colours::Black, colours::White}));
  EXPECT_EQ(left.Pixel(150, 150), colours::White);
  // Scans the whole panel, so a stray circle anywhere fails the test. Black is also allowed on the
  // frame, at coordinates 1 and 298.
  for (std::int32_t y = 0; y < PlotPanel::Size; ++y) {
    for (std::int32_t x = 0; x < PlotPanel::Size; ++x) {
      if (left.Pixel(x, y) != colours::Black) continue;
      const bool nearCentre = std::abs(x - 150) <= 7 && std::abs(y - 150) <= 7;
      const bool nearCorner = std::abs(x - 270) <= 7 && std::abs(y - 270) <= 7;
      const bool frame = x == 1 || x == 298 || y == 1 || y == 298;
      ASSERT_TRUE(nearCentre || nearCorner || frame) << x << ", " << y;
    }
  }
}

TEST_F(CompetitiveDemoTest, FirstRunAfterResetIsBlackTheNextInTheColourItPicked) {
  Start();
  epochField.SetText("-1");  // no samples: the circles stay in place
  classField.SetText("2");
  // Set after Start, so the reset takes these four draws. At 100 pixels a unit from 150, the
  // prototypes land on pixels 50 and 250.
  random.uniforms = {1.0 / 6, 1.0 / 6, 5.0 / 6, 5.0 / 6};  // (-1, -1) and (1, 1)
  demo.InitNet();

  // The integers 1, 2, 3 give the bytes 25, 50, 75 (0x19, 0x32, 0x4B), the first in the high byte;
  // 4, 5, 6 give 100, 125, 150.
  const Colour firstPick = 0x19324B;
  const Colour secondPick = 0x647D96;
  random.integers = {1, 2, 3};
  // A run draws with the pen it finds and picks the next colour last, even without samples. The
  // circles are thus still black while the pen already holds the first pick.
  demo.Train();
  EXPECT_EQ(ColoursAround(left, 50, 50), (std::vector<Colour>{colours::Black, colours::White}));
  EXPECT_EQ(ColoursAround(left, 250, 250), (std::vector<Colour>{colours::Black, colours::White}));
  EXPECT_EQ(left.PenColor(), firstPick);

  random.integers = {4, 5, 6};
  demo.Train();
  // The circles haven't moved, so the second run covers the black ones exactly and no black may
  // remain.
  EXPECT_EQ(ColoursAround(left, 50, 50), (std::vector<Colour>{firstPick, colours::White}));
  EXPECT_EQ(ColoursAround(left, 250, 250), (std::vector<Colour>{firstPick, colours::White}));
  EXPECT_EQ(left.PenColor(), secondPick);
}

TEST_F(CompetitiveDemoTest, ResetClearsBothPanelsAndKeepsThePalette) {
  Start();
  // Gives the reset something to undo: circles on the left, a map on the right and a pen that is
  // no longer black.
  demo.Train();
  demo.DrawVoronoi();
  const auto palette = demo.Layer().Palette();
  random.calls.clear();

  demo.InitNet();

  EXPECT_EQ(demo.Layer().Palette(), palette);
  EXPECT_EQ(random.calls, Uniforms(18));  // no seeding, no colours
  EXPECT_TRUE(SamePixels(left, ClearedPanel()));
  EXPECT_TRUE(SamePixels(right, ClearedPanel()));
  EXPECT_EQ(left.PenWidth(), 2);
  EXPECT_EQ(left.PenColor(), colours::Black);
}

TEST_F(CompetitiveDemoTest, RunLeavesTheVoronoiMapAsPainted) {
  Start();
  demo.DrawVoronoi();
  PlotPanel expected;
  // Painted before the run, because training moves the prototypes and a map drawn afterwards could
  // differ.
  DrawVoronoi(demo.Layer(), expected);
  EXPECT_TRUE(SamePixels(right, expected));

  demo.Train();
  EXPECT_TRUE(SamePixels(right, expected));
}

}  // namespace
