#pragma once

#include <QImage>
#include <QObject>
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "common/animation/frame_recorder.h"

class PlotView;
class QAction;
class QMenu;
class QWidget;
class SaveFolders;

// Records what a plot, or the whole window, shows into an animated WebP or
// GIF: the picture when it starts, then one frame at every refresh of the
// views, to the picture when it stops, chosen again or at the end of the
// next action of the demo (a run, a reset, a Voronoi map). The frames wait
// in memory, up to FrameRecorder's cap, where the recording stops taking
// more; the file is written at the end, whole or not at all, and when that
// fails the save dialog asks again, so the frames are lost only when the
// user cancels.
class Recording final : public QObject {
 public:
  static constexpr const char* RecordText = "Nagraj…";
  static constexpr const char* StopText = "Zatrzymaj nagrywanie";

  // What is recorded, taken afresh at every frame.
  using Picture = std::function<QImage()>;
  // Milliseconds on a clock that never goes back.
  using Clock = std::function<std::int64_t()>;

  // Adds the item to every plot menu of `window` and the key, which records
  // the whole window's picture, to the window; `window` shows the boxes, and
  // its save dialogs share `folders`.
  Recording(QWidget& window, std::shared_ptr<SaveFolders> folders);
  ~Recording() override;

  // Adds the item that records `view` (and stops any recording) to `menu`.
  void AddTo(QMenu& menu, PlotView& view);
  // Asks where to and starts recording `picture`; stops while recording.
  void Toggle(const Picture& picture);
  bool Active() const { return frames_.has_value(); }

  // The window's news: its views show what the demo drew; a run ended
  // (a recording lasts until the end of the next run).
  void Refreshed();
  void RunEnded();

  void SetClock(Clock clock) { clock_ = std::move(clock); }

 private:
  QString Ask() const;
  void Take();
  void Stop();
  void Save(const Animation& animation, QString path);
  void ShowState();

  QWidget& window_;
  std::shared_ptr<SaveFolders> folders_;
  Clock clock_;
  std::vector<QAction*> items_;
  Picture picture_;
  QString path_;
  std::optional<FrameRecorder> frames_;
  bool starved_ = false;               // a frame found no memory
  std::vector<std::uint32_t> pixels_;  // the picture being added, reused
};
