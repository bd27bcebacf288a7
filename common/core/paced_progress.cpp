/*
 * A GoOn call checks for a stop, then the quiet first second, then the Refresh and Turn deadlines.
 */
#include "common/core/paced_progress.h"

void PacedProgress::StartAfresh() {
  stopRequested_ = false;
  shown_ = false;
  start_ = Clock::now();
}

bool PacedProgress::GoOn(std::int64_t done, std::int64_t total) {
  if (stopRequested_) return false;
  const Clock::time_point now = Clock::now();
  if (!shown_) {
    if (now - start_ < ShowAfter) return true;
    shown_ = true;
    Show(total);
    nextRefresh_ = now;
    nextTurn_ = now;
  }
  if (now >= nextRefresh_) {
    nextRefresh_ = now + RefreshEvery;
    Refresh(done, total);
  }
  if (now >= nextTurn_) {
    Turn();
    nextTurn_ = Clock::now() + turnEvery_;
  }
  // Turn may have led to RequestStop, so the flag is read again.
  return !stopRequested_;
}
