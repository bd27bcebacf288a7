#pragma once

#include <QObject>
#include <QPointer>
#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>

class QEventLoop;

// Takes a run one sample at a time. The run itself is the window's usual
// one: while pacing, its progress sink asks the pacer after every sample,
// and the pacer holds the run there (in an event loop of its own, so the
// windows stay alive) until the next sample is due: at the next Step(), or
// while playing, at the pace. Nothing of the run's arithmetic or drawing
// passes through here, so a paced run ends as the instant one does.
class RunPacer final : public QObject {
  Q_OBJECT

 public:
  using Clock = std::chrono::steady_clock;
  // While playing, the windows are shown afresh at most this often.
  static constexpr Clock::duration ShowEvery = std::chrono::milliseconds(40);
  // A pace the machine cannot keep is not made up for later by a burst.
  static constexpr Clock::duration MostBehind = std::chrono::milliseconds(100);
  // While playing, a screen reader hears of a sample at most this often.
  static constexpr Clock::duration AnnounceEvery = std::chrono::seconds(5);

  // `startRun` starts a run as the run button does and returns when it has
  // ended; `busy` tells when the window is in the middle of something else
  // (an unpaced run), when no paced run starts.
  RunPacer(std::function<void()> startRun, std::function<bool()> busy, QObject* parent = nullptr);
  ~RunPacer() override;

  // A paced run is in progress ...
  bool Active() const { return active_; }
  // ... and still paced (not finished at once, not stopped).
  bool Pacing() const { return active_ && !finish_ && !stop_; }
  bool Playing() const { return playing_; }
  int Pace() const { return pace_; }

  // One sample: the next of the paced run, or the first of a new one.
  void Step();
  // Plays at the pace (starting a run when none is in progress), or pauses.
  void TogglePlay();
  // Samples per second while playing, 1 to 1000.
  void SetPace(int samplesPerSecond);
  // The rest of the run at once, unpaced.
  void Finish();
  // Lets go of the run after the sample in progress; its sink ends it.
  void Stop();

  // Runs `work` once the paced run in progress has ended (at once when
  // none is in progress).
  void ThenRun(std::function<void()> work);

  // The sink's part, after every sample while pacing (`done` of the run
  // so far): shows it and waits until the next one is due, or until
  // finished or stopped.
  void WaitForNext(std::int64_t done);
  // The samples the paced run in progress, or the last one, had done when
  // it last waited.
  std::int64_t Done() const { return done_; }

 signals:
  // A sample is done and the run waits; `announce` when it is also worth
  // telling a screen reader (every step, and while playing now and then).
  void sampleShown(bool announce);
  // Active(), Playing() or Pace() changed.
  void stateChanged();

 private:
  void StartRun(bool playing);
  void Wake();
  void Block(std::optional<Clock::time_point> until);

  std::function<void()> startRun_;
  std::function<bool()> busy_;
  std::function<void()> then_;
  bool active_ = false;
  bool playing_ = false;
  bool finish_ = false;
  bool stop_ = false;
  int granted_ = 0;
  std::int64_t done_ = 0;
  int pace_;
  Clock::time_point due_{};
  Clock::time_point nextShow_{};
  Clock::time_point nextAnnounce_{};
  QPointer<QEventLoop> loop_;
};
