/*
 * Drives a training run through in-memory fields, panels and a scripted random source, then checks
 * what it left behind. The fixture resets the run before each of its tests, so they start from 6
 * neurons, epoch size 1000 and a total of 0; TrainWith then types both fields and trains. Results
 * are read from the run's counters, the field texts, the panels' pixels and the string of random
 * calls, where S marks a reseed and U a uniform draw. The AddIterations and NewSample tests work
 * without fields or panels.
 */
#include "multilayer/core/backprop_run.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

#include "common/core/testing/attach_checks.h"
#include "common/core/testing/fakes.h"
#include "multilayer/tests/backprop_run_fixture.h"

namespace {

constexpr std::int32_t Int32Min = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t Int32Max = std::numeric_limits<std::int32_t>::max();

using BackpropRunTest = BackpropRunFixture;

TEST_F(BackpropRunTest, AttachRefusesEveryMissingObjectAndKeepsItsBinding) {
  FakeField otherN, otherEpoch, otherIterCount;
  HeapPanels otherPanels;
  RecordingNotices otherNotices;
  const BackpropIo other{
      &otherN,      &otherEpoch, &otherIterCount, otherPanels.left.get(), otherPanels.right.get(),
      &otherNotices};
  // Each entry pairs a member's name with a function that nulls just that member. A further
  // required object needs its own entry to be covered here.
  ExpectNullMembersRefused<BackpropIo>(
      "BackpropRun", other,
      {{"edtN", [](BackpropIo& io) { io.edtN = nullptr; }},
       {"edtEpoch", [](BackpropIo& io) { io.edtEpoch = nullptr; }},
       {"edtIterCount", [](BackpropIo& io) { io.edtIterCount = nullptr; }},
       {"imgL", [](BackpropIo& io) { io.imgL = nullptr; }},
       {"imgR", [](BackpropIo& io) { io.imgR = nullptr; }},
       {"notices", [](BackpropIo& io) { io.notices = nullptr; }}},
      [this](const BackpropIo& io) { run.Attach(io); });
  // The refused objects were not bound: the reset still writes the fixture's
  // fields. Without a progress sink the other objects are taken.
  edtN.SetText("x");
  // The reset overwrites the "x" only if edtN is still bound, and otherN stays empty only if no
  // refused set was taken in part.
  run.InitNet();
  EXPECT_EQ(edtN.Text(), "6");
  EXPECT_EQ(otherN.Text(), "");
  ASSERT_NO_THROW(run.Attach(other));
  run.InitNet();
  EXPECT_EQ(otherN.Text(), "6");
}

TEST_F(BackpropRunTest, FirstResetShowsTheStartValues) {
  EXPECT_EQ(edtN.Text(), "6");
  EXPECT_EQ(edtEpoch.Text(), "1000");
  EXPECT_EQ(edtIterCount.Text(), "0");
  EXPECT_EQ(run.IterTotal(), 0);
  EXPECT_EQ(run.EpochSize(), 1000);
  EXPECT_EQ(run.Network().N(), 6);
  // Reseeded first, then the weights of neurons 0..6.
  EXPECT_EQ(random.calls, "S" + std::string(28, 'U'));
  EXPECT_EQ(imgR.PenWidth(), 3);
  EXPECT_EQ(imgL.PenWidth(), 2);
}

// The texts typed after the training are never read: a reset writes back the 3 neurons and epoch
// size 7 that the last run took. The draws match that count, 4 weights for each of neurons 0..3,
// which makes 16.
TEST_F(BackpropRunTest, ResetPutsTheValuesInForceBackAndClearsBothPanels) {
  TrainWith("3", "7");
  edtN.SetText("12");
  edtEpoch.SetText("50");
  edtIterCount.SetText("999");
  run.InitNet();

  EXPECT_EQ(edtN.Text(), "3");
  EXPECT_EQ(edtEpoch.Text(), "7");
  EXPECT_EQ(edtIterCount.Text(), "0");
  EXPECT_EQ(run.IterTotal(), 0);
  EXPECT_EQ(run.Network().N(), 3);
  EXPECT_EQ(CallsSinceSeed(), std::string(16, 'U'));
  EXPECT_TRUE(notices.messages.empty());

  PlotPanel cleared;
  cleared.ClearPanel();
  EXPECT_TRUE(SamePixels(imgL, cleared));
  EXPECT_TRUE(SamePixels(imgR, cleared));
  EXPECT_EQ(imgR.PenWidth(), 3);
  EXPECT_EQ(imgL.PenWidth(), 2);
}

// What one epoch text must lead to. A run makes epoch size + 2 steps but at least one, and paints
// a map after steps 1, 101, 201 and so on. For 99 that is 101 steps and 2 maps; for 1000 it is
// 1002 steps and 11 maps.
struct LengthCase {
  const char* epochText;
  std::int32_t epochSize;
  std::int64_t steps;
  std::int32_t maps;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// LengthCase. Without it a failure would print the struct as raw bytes.
void PrintTo(const LengthCase& c, std::ostream* os) { *os << "epoch " << c.epochText; }

class RunLength : public BackpropRunTest, public ::testing::WithParamInterface<LengthCase> {};

TEST_P(RunLength, StepsMapsAndTotal) {
  const LengthCase& c = GetParam();
  TrainWith("6", c.epochText);
  EXPECT_EQ(run.EpochSize(), c.epochSize);
  EXPECT_EQ(run.Counts().runSteps, c.steps);
  EXPECT_EQ(run.Counts().runMaps, c.maps);
  // The total grows by the epoch size, not by the steps made.
  EXPECT_EQ(run.IterTotal(), c.epochSize);
  EXPECT_EQ(edtIterCount.Text(), std::to_string(c.epochSize));
  EXPECT_TRUE(notices.messages.empty());
}

INSTANTIATE_TEST_SUITE_P(EpochSizes, RunLength,
                         ::testing::Values(LengthCase{"1000", 1000, 1002, 11},
                                           LengthCase{"0", 0, 2, 1}, LengthCase{"1", 1, 3, 1},
                                           LengthCase{"99", 99, 101, 2},
                                           LengthCase{"100", 100, 102, 2},
                                           LengthCase{"-1", -1, 1, 1}, LengthCase{"-5", -5, 1, 1},
                                           LengthCase{"-2147483648", Int32Min, 1, 1}),
                         [](const ::testing::TestParamInfo<LengthCase>& info) {
                           std::string name = std::string("Epoch") + info.param.epochText;
                           // A test name may hold only letters, digits and underscores, so the
                           // minus sign becomes an m: "-5" gives Epochm5.
                           std::replace(name.begin(), name.end(), '-', 'm');
                           return name;
                         });

TEST_F(BackpropRunTest, TotalAddsUpOverRuns) {
  TrainWith("6", "1000");
  EXPECT_EQ(edtIterCount.Text(), "1000");
  run.Train();
  EXPECT_EQ(edtIterCount.Text(), "2000");
  // A negative epoch size lowers the total although the run still makes one step: 2000 - 5 = 1995.
  TrainWith("6", "-5");
  EXPECT_EQ(run.IterTotal(), 1995);
  EXPECT_EQ(edtIterCount.Text(), "1995");
}

TEST_F(BackpropRunTest, TotalStaysAtTheBottomOfTheRangeInsteadOfWrapping) {
  TrainWith("6", "-2147483648");
  EXPECT_EQ(run.IterTotal(), Int32Min);
  // The field still holds the lowest value, so this run would add it a second time; the sum is
  // held at the bottom of the range.
  run.Train();
  EXPECT_EQ(run.IterTotal(), Int32Min);
  EXPECT_EQ(edtIterCount.Text(), "-2147483648");
  TrainWith("6", "5");
  EXPECT_EQ(run.IterTotal(), Int32Min + 5);
}

TEST(AddIterations, HoldsAtBothEndsOfTheRange) {
  struct Case {
    std::int32_t total, epoch, sum;
  };
  // The pairs sit on both sides of each limit: 2147483000 + 647 reaches Int32Max exactly, while +
  // 1000 would pass it and is held there. The two extremes together give -1, which fits and must
  // come out unclamped.
  for (const Case c :
       {Case{5, -7, -2}, Case{2147483000, 647, Int32Max}, Case{2147483000, 1000, Int32Max},
        Case{Int32Max, Int32Max, Int32Max}, Case{Int32Min, -1, Int32Min},
        Case{-100, Int32Min, Int32Min}, Case{Int32Max, Int32Min, -1}}) {
    EXPECT_EQ(AddIterations(c.total, c.epoch), c.sum) << c.total << " + " << c.epoch;
  }
}

TEST_F(BackpropRunTest, BadEpochFallsBackToOneHundred) {
  TrainWith("6", "abc");
  ASSERT_EQ(notices.messages.size(), 1u);
  EXPECT_EQ(notices.messages[0], MsgNotInteger);
  EXPECT_EQ(edtEpoch.Text(), "100");
  EXPECT_EQ(run.EpochSize(), 100);
  EXPECT_EQ(run.Counts().runSteps, 102);
  EXPECT_EQ(run.IterTotal(), 100);
}

// Records what both fields show at each notice, to tell which field it is for.
class FieldWatchingNotices final : public NoticeSink {
 public:
  FieldWatchingNotices(const FakeField& n, const FakeField& epoch) : n_(n), epoch_(epoch) {}
  void ShowNotice(const std::string& message) override {
    // The texts are copied at the moment of the notice, because both fields have been overwritten
    // by the time the run ends.
    seen.push_back(message + " | " + n_.Text() + " | " + epoch_.Text());
  }
  std::vector<std::string> seen;

 private:
  const FakeField& n_;
  const FakeField& epoch_;
};

TEST_F(BackpropRunTest, BothFieldsBadGiveTwoMessagesNeuronCountFirst) {
  FieldWatchingNotices watching(edtN, edtEpoch);
  run.Attach({&edtN, &edtEpoch, &edtIterCount, &imgL, &imgR, &watching});
  TrainWith("six", "");
  const std::string message(MsgNotInteger);
  ASSERT_EQ(watching.seen.size(), 2u);
  // The bad text is still in its field when its notice appears. At the second notice the neuron
  // count already reads 6 while the epoch is still empty, so the first field is repaired before
  // the second is read.
  EXPECT_EQ(watching.seen[0], message + " | six | ");
  EXPECT_EQ(watching.seen[1], message + " | 6 | ");
  EXPECT_EQ(edtN.Text(), "6");
  EXPECT_EQ(edtEpoch.Text(), "100");
  EXPECT_EQ(run.Network().N(), 6);
  EXPECT_EQ(run.Counts().runSteps, 102);
}

TEST_F(BackpropRunTest, NeuronCountAboveCapacityIsClampedAndShown) {
  struct Case {
    const char* typed;
    const char* shown;
    std::int32_t inForce;
  };
  // Only the upper end is clamped: 300 becomes 256 in the network and in the field, while -4 is
  // kept as typed. Neither gives a notice.
  for (const Case c :
       {Case{"300", "256", 256}, Case{"2147483647", "256", 256}, Case{"$7FFFFFFF", "256", 256},
        Case{"256", "256", 256}, Case{"255", "255", 255}, Case{"-4", "-4", -4}}) {
    TrainWith(c.typed, "0");
    EXPECT_EQ(run.Network().N(), c.inForce) << c.typed;
    EXPECT_EQ(edtN.Text(), c.shown) << c.typed;
  }
  EXPECT_TRUE(notices.messages.empty());

  TrainWith("1000", "0");
  run.InitNet();
  EXPECT_EQ(edtN.Text(), "256");
  // The reset draws for the clamped count, 4 weights for each of neurons 0..256, and not for the
  // 1000 typed.
  EXPECT_EQ(CallsSinceSeed(), std::string(4 * 257, 'U'));
}

TEST_F(BackpropRunTest, NeuronsSwitchedOnWithoutAResetStartAlikeAndStayAlike) {
  // Neurons 7..9 were never drawn: all their weights are zero.
  TrainWith("9", "300");
  const TwoLayerNetwork& net = run.Network();
  // Exact equality is meant: neurons that start with the same weights get the same updates at
  // every step, so they cannot drift apart.
  for (std::int32_t j = 8; j <= 9; ++j) {
    for (int i = 0; i < 3; ++i) EXPECT_EQ(net.W()[i][j], net.W()[i][7]) << i << "," << j;
    EXPECT_EQ(net.V()[j], net.V()[7]) << j;
  }
  // They did learn, and the drawn neurons differ from them.
  EXPECT_NE(net.V()[7], 0.0);
  EXPECT_NE(net.W()[1][7], 0.0);
  EXPECT_NE(net.V()[6], net.V()[7]);
  // Neurons beyond the new count stay untouched.
  EXPECT_EQ(net.V()[10], 0.0);
  EXPECT_EQ(net.W()[0][10], 0.0);
}

TEST_F(BackpropRunTest, EveryRunStartsWithBThenAlternates) {
  // 'B' at (3, 3), then 'A' at the origin; each is accepted at its first
  // draw, so the crosses show which class came first.
  random.uniforms = {0.875, 0.875, 0.5, 0.5};
  TrainWith("6", "0");
  EXPECT_EQ(imgL.Pixel(255, 255), colours::Red);
  EXPECT_EQ(imgL.Pixel(150, 150), colours::Green);

  // The run before ended with A and this one makes a single step, so the red cross shows that the
  // class order starts afresh and does not carry over.
  random.uniforms = {0.125, 0.875};  // the next run's 'B' at (-3, 3)
  TrainWith("6", "-1");
  EXPECT_EQ(imgL.Pixel(45, 255), colours::Red);
}

// The draw gives 2 * 2 + 0 * 0 = 4, which is not below 4, so the point counts as outside and B
// takes it at once. Its centre is 150 + 35 * 2 = 220. The pixels tested are the centre and its
// four diagonal neighbours, as the arms run diagonally.
TEST_F(BackpropRunTest, PointOnTheCircleIsBAndItsCrossIsCentredAt220And150) {
  random.uniforms = {0.75, 0.5};  // (2, 0)
  TrainWith("6", "-1");
  for (const auto& [px, py] :
       {std::pair{220, 150}, {219, 149}, {221, 151}, {219, 151}, {221, 149}}) {
    EXPECT_EQ(imgL.Pixel(px, py), colours::Red) << px << "," << py;
  }
  EXPECT_EQ(imgL.Pixel(150, 150), colours::White);
  EXPECT_EQ(imgL.Pixel(225, 150), colours::White);
}

TEST_F(BackpropRunTest, MapAfterTheLastStepShowsTheFinalNetwork) {
  // EpochSize 99 ends with step 100, which repaints the map.
  TrainWith("6", "99");
  // The raster must be copied before the repaint, which draws over the same panel.
  const std::vector<Colour> shown = RasterOf(imgR);
  run.DrawDecisionMap();
  EXPECT_EQ(RasterOf(imgR), shown);
}

// Each case scripts one pair of uniforms per attempt. For A, 0.75 and 0.5 give (2, 0), which is
// refused, then 0.5 and 0.625 give (0, 1), which is taken. The count of draws shows that a refusal
// redraws both coordinates and that nothing is drawn after a hit.
TEST(NewSample, RejectsPointsOutsideTheClassRegion) {
  struct Case {
    char classLabel;
    std::vector<double> uniforms;
    double target, x1, x2;
  };
  // (2, 0) lies on the circle: 'B', not 'A'. The origin is 'A'.
  for (const Case& c :
       {Case{'A', {0.75, 0.5, 0.5, 0.625}, 1.0, 0.0, 1.0}, Case{'A', {0.5, 0.5}, 1.0, 0.0, 0.0},
        Case{'B', {0.5, 0.5, 0.75, 0.5}, 0.0, 2.0, 0.0},
        Case{'B', {0.625, 0.5, 0.0, 0.875}, 0.0, -4.0, 3.0}}) {
    ScriptedRandom random;
    random.uniforms.assign(c.uniforms.begin(), c.uniforms.end());
    // The run is never attached, so NewSample must not touch any field or panel.
    BackpropRun run(random);
    EXPECT_EQ(run.NewSample(c.classLabel), c.target);
    EXPECT_EQ(run.Network().x()[1], c.x1);
    EXPECT_EQ(run.Network().x()[2], c.x2);
    EXPECT_EQ(random.calls, std::string(c.uniforms.size(), 'U'));
  }
}

TEST(NewSample, PointsLieInTheirClassRegionOfTheSquare) {
  ScriptedRandom random;
  BackpropRun run(random);
  for (int k = 0; k < 2000; ++k) {
    const char classLabel = (k % 2 != 0) ? 'A' : 'B';
    const double target = run.NewSample(classLabel);
    const double x1 = run.Network().x()[1];
    const double x2 = run.Network().x()[2];
    ASSERT_EQ(target, classLabel == 'A' ? 1.0 : 0.0);
    // The square is half open: a draw of 0 gives -4, but a draw stays below 1, so 4 is never
    // reached.
    ASSERT_TRUE(x1 >= -4.0 && x1 < 4.0 && x2 >= -4.0 && x2 < 4.0) << x1 << "," << x2;
    // Compares two truth values, so it fails both for an A outside the circle and for a B inside
    // it.
    ASSERT_EQ(x1 * x1 + x2 * x2 < 4.0, classLabel == 'A') << x1 << "," << x2;
  }
}

}  // namespace
