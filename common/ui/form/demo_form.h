#pragma once

#include <QColor>
#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/core/progress_text.h"
#include "common/layout/window_layout.h"
#include "common/ui/look/button_texts.h"
#include "common/ui/look/zoom.h"

class BevelledFrame;
class EditField;
class ExplanationsWindow;
class LearningFigures;
class PlotMarks;
class PlotView;
class FrameCentring;
class IconButton;
class LocaleWatcher;
class QLabel;
class QShortcut;
class Recording;
class PacingPanel;
class ResultAnnouncer;
class RunPacer;
class RunProgress;
class SampleFigures;
class SaveFolders;
class SpokenFigures;
class StateTable;

// The main window of every demo: a fixed client size, a title bar with the
// caption alone, the button-face background, an 11-pixel sans-serif, and
// controls placed at their pixel positions.
class DemoForm : public QWidget {
 public:
  // Navy, the labels' colour.
  static inline const QColor LabelColour{0, 0, 128};
  static constexpr int LabelTop = 313;
  static constexpr int FieldTop = 326;
  static constexpr int FieldHeight = 24;

  // `progressUnit` names what a long run's box counts ("Próbki").
  DemoForm(const QString& caption, QSize clientSize,
           const QString& progressUnit = QString::fromUtf8(SamplesUnit.data(), SamplesUnit.size()));
  ~DemoForm() override;

  // The decimal separator of this window's fields, report and figures.
  LocaleWatcher& Locale() const { return *locale_; }

 protected:
  // Centres the window's frame on the desktop when it is first shown.
  void CentreOnDesktopWhenShown();

  void showEvent(QShowEvent* event) override;
  // Announces Objaśnienia as it opens.
  bool eventFilter(QObject* watched, QEvent* event) override;
  void moveEvent(QMoveEvent* event) override;
  // A close request during a long run stops the run; the window closes
  // once the run has ended.
  void closeEvent(QCloseEvent* event) override;

  // A navy bold caption of a field, 12 or 11 pixels high.
  QLabel* AddLabel(const char* name, QRect geometry, const QString& text, int pixelSize);
  // The same from a layout table's row: name, place, size, caption, font.
  QLabel* AddLabel(const layout::Control& label);
  // A parameter field: bold 13 pixels in the window-text colour.
  EditField* AddField(const char* name, QPoint position, int width);
  EditField* AddField(const layout::Control& field);
  // Gives `field` the accessible name its caption shows, without the
  // caption's trailing rule of underscores.
  static void NameByLabel(QWidget* field, QLabel* label);
  // A plot in its bevelled panel; `accessibleName` names the plot.
  BevelledFrame* AddPlot(const char* panelName, const char* plotName, QPoint position,
                         const QString& accessibleName);
  BevelledFrame* AddPlot(const layout::Control& panel, const layout::Control& plot,
                         const QString& accessibleName);

  IconButton* AddRunButton(QRect geometry);
  IconButton* AddResetButton(QRect geometry);
  IconButton* AddInfoButton(QRect geometry, const char* hint = hints::Info);
  IconButton* AddCloseButton(QRect geometry);
  IconButton* AddVoronoiButton(QRect geometry);
  // The buttons at the place and size a layout table's row gives.
  static QRect GeometryOf(const layout::Control& control);

  // Gives every plot view added so far its context menu, whose items save
  // the pictures and what `table` holds, and the window the keys of those
  // items, on every plot at once; `table` must outlive the window.
  void OfferPlotMenus(const StateTable& table);
  // Adds the checkable item of the colour-safe look to the plot menus
  // offered so far, checked when `on`; toggling it calls `apply`, and the
  // choice holds in every menu until the program ends.
  void OfferSafeColours(bool on, const std::function<void(bool)>& apply);
  // Offers the window "Objaśnienia" with `legendHtml` and `figures`, by
  // Shift+F1 and from the plot menus offered so far; `figures` must outlive
  // the window. The window shows the figures afresh after every action.
  void OfferExplanations(const QString& legendHtml, const LearningFigures& figures);
  // Tells a screen reader, in `words`, what each plot view added so far
  // shows (left to right) and, after every action, its result; `words`
  // must outlive the window.
  void SpeakFigures(const SpokenFigures& words);
  // While a long run's box refreshes the plots, `view` shows `marks` over
  // its picture; they go when the run ends. `marks` must outlive the window.
  void MarkDuringLongRuns(PlotView& view, const PlotMarks& marks);
  // Adds "Nagraj…" to the plot menus offered so far, and its key, which
  // records the whole window's picture.
  void OfferRecording();
  // Offers a run one sample at a time, from the top of Objaśnienia (once
  // offered) and by its keys: `sample` tells what each sample did, and
  // `view` rings it while the run waits. `sample` must outlive the window.
  void OfferPacing(const SampleFigures& sample, PlotView& view);

 public:
  // The window "Objaśnienia", once offered; hidden until opened.
  ExplanationsWindow* Explanations() const { return explanations_; }
  // The recording of the plots, once offered.
  Recording* Recorder() const { return recording_; }
  // The pacing, once offered.
  RunPacer* Pacer() const { return pacer_; }
  PacingPanel* Pacing() const { return pacingPanel_; }

  // The zoom keys' work: every window of the program at `factor` (1 to
  // zoom::Largest), as long as this window then still fits its screen;
  // otherwise a message names the largest factor that fits.
  void ZoomTo(int factor);
  // The zoom to start with, called before the window is shown. A factor
  // that does not fit is lowered to the largest that does, and a message
  // says so once the window is up.
  void StartZoomed(int factor);
  // The zoom every window of the program follows while this window lives.
  WindowZoom& Zoom() { return zoom_; }
  // Where this window's save dialogs start, and how they ask.
  SaveFolders& SaveDialogs() { return *saveFolders_; }

  // What the session items need of the program: `save` gives its whole
  // state as a session's text; `load` reads one in, or throws
  // session::Refused and changes nothing; `safeColours` tells the look in
  // force after a load.
  struct SessionHooks {
    std::function<std::string()> save;
    std::function<void(std::string_view)> load;
    std::function<bool()> safeColours;
  };
  // Adds "Zapisz sesję…" and "Wczytaj sesję…" to the plot menus offered so
  // far, with their keys anywhere in the window.
  void OfferSessions(const SessionHooks& hooks);

 protected:
  // Runs one action of the demo through the general error report, then
  // shows what it drew on the plots. Every handler that starts an action
  // goes through here. An action that runs long shows the progress box.
  void RunAction(const std::function<void()>& action);
  // A training run, as RunAction; during a paced run it finishes that run
  // at once instead. Any other action during a paced run stops it after
  // the sample in progress and then runs.
  void RunTraining(const std::function<void()>& action);

  // What the demo's runs report their progress to; the form hands it to
  // the demo with the other window objects.
  RunProgress& Progress() { return *progress_; }

  // The info button's about box, centred over this window, shown through
  // the general error report.
  void OpenAboutBox(const QString& caption, const QString& labelText);

 private:
  // Binds `key` (portable key text) to `button` anywhere in this window and
  // names the key in the button's accessible description.
  IconButton* WithKey(IconButton* button, const char* key);
  // A key (portable key text) that works anywhere in this window.
  QShortcut* AddWindowKey(const char* key);
  // Names the window's own keys (export, plot menu, Objaśnienia) in its
  // accessible description.
  void NameWindowKeys();
  // Shows what the demo has drawn in every view of the window: the plots,
  // with a long run's marks while it goes on (`duringRun`), and Objaśnienia;
  // after an action also the plots' descriptions for a screen reader.
  void RefreshViews(bool duringRun);
  // The lowest screen row of the plots, frames included.
  int PlotsBottom() const;
  bool PacedRunGoing() const;

  void AddZoomKeys();
  // The frame round the window: the window manager's once it has framed
  // the window, else an allowance for a title bar and borders.
  QMargins ZoomFrame() const;
  QRect OuterFrame() const;
  QRect Desktop() const;
  void PlaceFrameAt(QPoint topLeft);
  // Moves a zoomed window whole onto its desktop.
  void KeepOnScreen();

  QSize clientSize_;
  LocaleWatcher* locale_;
  WindowZoom zoom_;
  std::shared_ptr<SaveFolders> saveFolders_;  // shared with the plot menus
  // Where the window stood before it was zoomed; a centred window is
  // centred again instead.
  std::optional<QPoint> frameAtOne_;
  bool placeZoomedOnShow_ = false;
  bool placeZoomedWhenFramed_ = false;
  FrameCentring* centring_ = nullptr;
  bool centredOnce_ = false;
  std::unique_ptr<RunProgress> progress_;
  bool closeAfterRun_ = false;
  ExplanationsWindow* explanations_ = nullptr;
  ResultAnnouncer* announcer_;
  const SpokenFigures* words_ = nullptr;
  std::vector<PlotView*> spokenPlots_;  // in the order `words_` counts them
  Recording* recording_ = nullptr;
  IconButton* runButton_ = nullptr;
  RunPacer* pacer_ = nullptr;
  PacingPanel* pacingPanel_ = nullptr;
};
