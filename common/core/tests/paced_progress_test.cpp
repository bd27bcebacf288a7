// The pace at which the front ends watch a long run, on the real clock:
// nothing in the first second, then show, refresh and the front end's turn.

#include "common/core/paced_progress.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <string>
#include <thread>
#include <vector>

namespace {

using namespace std::chrono_literals;

// Records what the pace asks of its front end; a turn may take its time or
// bring a stop, as the browser's does.
class RecordingFrontEnd final : public PacedProgress {
 public:
  explicit RecordingFrontEnd(Clock::duration turnEvery) : PacedProgress(turnEvery) {}
  using PacedProgress::StartAfresh;

  std::vector<std::string> calls;
  Clock::duration turnTakes{};
  bool stopInTurn = false;

 private:
  void Show(std::int64_t total) override { calls.push_back("show " + std::to_string(total)); }
  void Refresh(std::int64_t done, std::int64_t total) override {
    calls.push_back("refresh " + std::to_string(done) + " of " + std::to_string(total));
  }
  void Turn() override {
    calls.push_back("turn");
    std::this_thread::sleep_for(turnTakes);
    if (stopInTurn) RequestStop();
  }
};

void WaitOutTheFirstSecond() { std::this_thread::sleep_for(PacedProgress::ShowAfter + 20ms); }

TEST(PacedProgress, QuietInTheFirstSecondThenShowsRefreshesAndGivesATurn) {
  RecordingFrontEnd front(80ms);
  front.StartAfresh();
  for (std::int64_t done = 1024; done <= 100 * 1024; done += 1024) {
    EXPECT_TRUE(front.GoOn(done, 1 << 30));
  }
  std::this_thread::sleep_for(PacedProgress::ShowAfter - 200ms);
  EXPECT_TRUE(front.GoOn(101 * 1024, 1 << 30));
  EXPECT_TRUE(front.calls.empty());

  std::this_thread::sleep_for(220ms);
  EXPECT_TRUE(front.GoOn(2048, 5000));
  EXPECT_EQ(front.calls, (std::vector<std::string>{"show 5000", "refresh 2048 of 5000", "turn"}));
  // Neither the refresh nor the turn is due again at once.
  EXPECT_TRUE(front.GoOn(3072, 5000));
  EXPECT_EQ(front.calls.size(), 3u);
  std::this_thread::sleep_for(PacedProgress::RefreshEvery + 10ms);
  EXPECT_TRUE(front.GoOn(4096, 5000));
  EXPECT_EQ(front.calls, (std::vector<std::string>{"show 5000", "refresh 2048 of 5000", "turn",
                                                   "refresh 4096 of 5000", "turn"}));
}

// The next turn is counted from the end of the last one: a front end whose
// turns are slow still leaves the run time between them.
TEST(PacedProgress, ASlowTurnDoesNotMakeTheNextOneDueAtOnce) {
  RecordingFrontEnd front(100ms);
  front.turnTakes = 300ms;
  front.StartAfresh();
  WaitOutTheFirstSecond();
  EXPECT_TRUE(front.GoOn(1024, 5000));
  EXPECT_TRUE(front.GoOn(2048, 5000));  // the refresh is due again, the turn not
  EXPECT_EQ(std::count(front.calls.begin(), front.calls.end(), "turn"), 1) << front.calls.back();
}

// A stop asked for during the turn ends the run at that question and every
// later one, until the next run starts afresh: quiet again, shown anew.
TEST(PacedProgress, AStopFromTheTurnEndsTheRunUntilTheNextStarts) {
  RecordingFrontEnd front(20ms);
  front.stopInTurn = true;
  front.StartAfresh();
  WaitOutTheFirstSecond();
  EXPECT_FALSE(front.GoOn(1024, 5000));
  EXPECT_FALSE(front.GoOn(2048, 5000));
  EXPECT_EQ(front.calls.size(), 3u);

  front.StartAfresh();
  front.calls.clear();
  EXPECT_TRUE(front.GoOn(1024, 5000));
  EXPECT_TRUE(front.calls.empty());
  WaitOutTheFirstSecond();
  EXPECT_FALSE(front.GoOn(2048, 5000));
  EXPECT_EQ(front.calls.front(), "show 5000");
}

}  // namespace
