/*
 * Paces a run on the caller's own thread. StartRun calls the run and returns only when it has
 * ended; meanwhile WaitForNext holds it in a nested event loop. Clicks still arrive there, change
 * the shared flags and call Wake, after which the waiting loop checks the flags again. Finish and
 * Stop both end the waiting for the rest of that run.
 */
#include "common/ui/pacing/run_pacer.h"

#include <QEventLoop>
#include <QTimer>
#include <algorithm>
#include <utility>

#include "common/core/pace_scale.h"

RunPacer::RunPacer(std::function<void()> startRun, std::function<bool()> busy, QObject* parent)
    : QObject(parent),
      startRun_(std::move(startRun)),
      busy_(std::move(busy)),
      pace_(pace::Default) {}

RunPacer::~RunPacer() { Wake(); }

void RunPacer::Step() {
  if (!active_) {
    StartRun(false);
    return;
  }
  if (playing_) {
    // A step while playing pauses there, as a student stepping expects.
    playing_ = false;
    emit stateChanged();
    return;
  }
  // Steps are counted, so two presses before the next wait let two samples through.
  ++granted_;
  Wake();
}

void RunPacer::TogglePlay() {
  if (!active_) {
    StartRun(true);
    return;
  }
  playing_ = !playing_;
  // Due at once, so the time spent paused is not made up by a burst of samples.
  due_ = Clock::now();
  emit stateChanged();
  Wake();
}

void RunPacer::SetPace(int samplesPerSecond) {
  samplesPerSecond = std::clamp(samplesPerSecond, pace::Slowest, pace::Fastest);
  if (samplesPerSecond == pace_) return;
  pace_ = samplesPerSecond;
  // The next sample comes at the new pace from now.
  due_ = std::min(due_, Clock::now() + std::chrono::seconds(1) / pace_);
  emit stateChanged();
  Wake();
}

void RunPacer::Finish() {
  if (!active_) return;
  finish_ = true;
  Wake();
}

void RunPacer::Stop() {
  if (!active_) return;
  stop_ = true;
  Wake();
}

void RunPacer::ThenRun(std::function<void()> work) {
  if (!active_) {
    work();
    return;
  }
  // One piece of work is held; a later one replaces it.
  then_ = std::move(work);
}

void RunPacer::StartRun(bool playing) {
  if (busy_()) return;
  active_ = true;
  playing_ = playing;
  finish_ = false;
  stop_ = false;
  granted_ = 0;
  done_ = 0;
  const Clock::time_point now = Clock::now();
  due_ = now;
  nextShow_ = now;
  nextAnnounce_ = now;
  emit stateChanged();
  startRun_();
  active_ = false;
  playing_ = false;
  emit stateChanged();
  // Emptied before the call, so the work may itself start a run without being called again at its
  // end.
  if (then_) std::exchange(then_, {})();
}

void RunPacer::WaitForNext(std::int64_t done) {
  done_ = done;
  const Clock::time_point shownAt = Clock::now();
  // While paused each sample is shown and announced; while playing both are thinned out by time,
  // and an announcement comes only with a showing.
  if (!playing_ || shownAt >= nextShow_) {
    nextShow_ = shownAt + ShowEvery;
    const bool announce = !playing_ || shownAt >= nextAnnounce_;
    if (announce && playing_) nextAnnounce_ = shownAt + AnnounceEvery;
    emit sampleShown(announce);
  }
  // Converted to clock ticks before dividing: at 50 samples a second this gives 20 ms, where whole
  // seconds would give 0.
  const Clock::duration period =
      std::chrono::duration_cast<Clock::duration>(std::chrono::seconds(1)) / pace_;
  while (!finish_ && !stop_) {
    if (!playing_) {
      if (granted_ > 0) {
        --granted_;
        return;
      }
      Block(std::nullopt);
      continue;
    }
    const Clock::time_point now = Clock::now();
    if (now >= due_) {
      // Counted from the due time, not from now, so small delays do not add up: due at 100 ms and
      // reached at 103, the next is due at 120. MostBehind limits the backlog after a long delay.
      due_ = std::max(due_ + period, now - MostBehind);
      // Behind the pace the run goes on without waiting; the windows still
      // get their turn now and then.
      if (now >= nextShow_) Block(now);
      return;
    }
    Block(due_);
  }
}

void RunPacer::Wake() {
  if (loop_) loop_->quit();
}

void RunPacer::Block(std::optional<Clock::time_point> until) {
  QEventLoop loop;
  loop_ = &loop;
  if (until) {
    // Rounded up, so 2.3 ms left waits 3 and does not wake early; a time already past waits 0.
    // Without a time, only Wake ends the loop.
    const auto wait = std::chrono::ceil<std::chrono::milliseconds>(*until - Clock::now()).count();
    QTimer::singleShot(static_cast<int>(std::max<long long>(0, wait)), Qt::PreciseTimer, &loop,
                       &QEventLoop::quit);
  }
  loop.exec();
}
