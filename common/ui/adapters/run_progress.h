#pragma once

#include <QPointer>
#include <QRect>
#include <QSize>
#include <QString>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>

#include "common/core/paced_progress.h"
#include "common/core/progress_text.h"

class QProgressDialog;
class QWidget;
class RunPacer;

// The window side of a long run. For the first second it only looks at a
// steady clock, so a quick run looks and behaves as if it were not watched:
// no box, and input that arrives during it waits until it is over. After
// that it shows a small box beside the window, or over its controls row
// ("Próbki: 5 120 z …" with a bar and "Przerwij"), never over a plot; keeps
// the window from taking input, lets the plots show what the run has drawn
// so far and ends the run when asked.
class RunProgress final : public PacedProgress {
 public:
  static constexpr Clock::duration EventsEvery = std::chrono::milliseconds(20);

  // What the box needs of the window's views: `refresh` shows what the run
  // has drawn so far, `plotsBottom` is the lowest screen row of the plots,
  // frames included, which the box keeps clear of.
  struct Views {
    std::function<void()> refresh;
    std::function<int()> plotsBottom;
  };

  // `unit` names what the runs count, as the box's line begins ("Próbki").
  RunProgress(QWidget& window, Views views,
              QString unit = QString::fromUtf8(SamplesUnit.data(), SamplesUnit.size()));
  ~RunProgress() override;

  // Watches one action of the window from its start to its end.
  class Scope {
   public:
    explicit Scope(RunProgress& progress) : progress_(progress) { progress_.Begin(); }
    ~Scope() { progress_.End(); }
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;

   private:
    RunProgress& progress_;
  };

  // A window of the main window's that stays usable under the box (it
  // only shows what the run does); `window` must outlive this.
  void KeepEnabled(QWidget& window) { keptEnabled_ = &window; }
  bool Running() const { return running_; }
  // Ends the run at its next question (Przerwij, Escape, a close request),
  // a paced one too.
  void RequestStop() override;
  // While `pacer` paces a run, the run asks after every sample and the
  // pacer holds it there; no box shows. `pacer` must outlive this.
  void PaceWith(RunPacer& pacer) { pacer_ = &pacer; }

  bool GoOn(std::int64_t done, std::int64_t total) override;
  std::int64_t AskInterval() const override;

  // The line the box shows, e.g. "Próbki: 2048 z 2147483647".
  QString ProgressText(std::int64_t done, std::int64_t total) const;

  // Where a box of frame `box` goes on `desktop`, `gap` apart from the main
  // window's frame `mainFrame`, whose plots end at screen row `plotsBottom`:
  // below the window, else beside it (right, then left) level with its
  // bottom, else above it; else over the window, below its plots.
  static QRect BoxPlace(QRect mainFrame, QSize box, QRect desktop, int plotsBottom, int gap = 8);

 private:
  void Begin();
  void End();
  void Show(std::int64_t total) override;
  void Refresh(std::int64_t done, std::int64_t total) override;
  void Turn() override;
  void PlaceBox(std::int64_t total);

  QWidget& window_;
  Views views_;
  QString unit_;
  bool running_ = false;
  std::unique_ptr<QProgressDialog> box_;
  QPointer<QWidget> focus_;  // the window's focus before the box took it
  QPointer<QWidget> keptEnabled_;
  RunPacer* pacer_ = nullptr;
};
