#pragma once

#include <QObject>

#include "common/ui/testing/program_table.h"

// The window tests every program passes, driven by its table: start-up,
// layout, pictures, focus, every trigger, field texts and their fallbacks,
// reset, about box, seeds, keys, screen-reader names, the long run's box,
// the plot menus, the window "Objaśnienia", closing, the zoom.
class WindowSuite final : public QObject {
  Q_OBJECT

 public:
  explicit WindowSuite(const ProgramTable& table) : table_(table) {}

 private slots:
  void init();
  void cleanup();

  void startUpState();
  void startUpWithCommaWritesTheFieldsWithACommaWhereTheyHaveOne();
  void windowIsFixedWithCaptionOnlyAndPlaced();
  void controlsStandWhereTheLayoutPutsThem_data();
  void controlsStandWhereTheLayoutPutsThem();
  void buttonPicturesHaveTheirSizes();
  void plotsSitInTheirFrames();
  void focusOrder();
  void everyTriggerRunsOnce_data();
  void everyTriggerRunsOnce();
  void otherKeysOnlyEditTheField();
  void enterChordsDoNotRun();
  void fieldsKeepTheirEditingKeys();
  void longTextsReadWhole_data();
  void longTextsReadWhole();
  void badTextsAreToldAndReplaced_data();
  void badTextsAreToldAndReplaced();
  void resetClearsEveryPlot();
  void aboutBoxClosesByItsTimer();
  void aboutBoxOneInstancePerClickClosedByItsButton();
  void sameSeedRepeatsTheRuns();
  void resetAndTheSeed();
  void keysDoWhatTheirButtonsDo_data();
  void keysDoWhatTheirButtonsDo();
  void infoKeyOpensTheAboutBox();
  void closeKeyEndsTheProgram();
  void screenReaderNamesAndKeys_data();
  void screenReaderNamesAndKeys();
  void longRunShowsItsBoxAndStops();
  void closeRequestDuringALongRunEndsTheRunThenTheProgram();
  void plotMenusSaveThePicturesAndTheState();
  void failedSavesLeaveTheProgramWorking();
  void sessionsResumeExactlyAndBadFilesChangeNothing();
  void explanationsOpenBesideAndFollowTheRuns();
  void explanationsFollowALongRunWhileTheBoxIsUp();
  void keyboardAloneDoesEveryAction();
  void closeButtonEndsTheProgram();
  void pacedRunEqualsTheInstantOne();
  void pacedRunEndsForResetAndClose();
  void zoomScalesEveryControlAndShowsEachPlotPixelAsABlock();
  void zoomedBoxesAndExplanationsGrowToo();
  void zoomThatDoesNotFitIsRefusedWithTheLargestThatFits();

 private:
  QWidget& Form() { return *program_.form; }
  RunningProgram Start(std::optional<std::uint64_t> seed = {}) const;
  // Starts the program afresh with a comma as separator and shows it.
  bool RestartShownWithComma();

  const ProgramTable& table_;
  RunningProgram program_;
};

// A long series of runs, bad field texts, failures, resets and about-box
// openings, driven by the program's soak row: the window must end with
// exactly the windows, widgets and objects it had after the first round,
// with no more heap in use than allocator noise explains, and still work.
class SoakSuite final : public QObject {
  Q_OBJECT

 public:
  explicit SoakSuite(const ProgramTable& table) : table_(table) {}

 private slots:
  void runsMessagesFailuresResetsAndAboutBoxesLeaveNothingBehind();

 private:
  const ProgramTable& table_;
};
