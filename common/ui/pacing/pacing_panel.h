#pragma once

#include <QWidget>

class QLabel;
class QPushButton;
class QSlider;
class RunPacer;
class SampleFigures;

// The pacing controls at the top of "Objaśnienia": Krok, Odtwarzaj/Pauza,
// the pace on a logarithmic slider with its value, and what the latest
// sample did.
class PacingPanel final : public QWidget {
 public:
  // Both must outlive the panel.
  PacingPanel(RunPacer& pacer, const SampleFigures& sample, QWidget* parent);

  // Shows the latest sample's figures.
  void ShowSample();

  QPushButton* StepButton() const { return step_; }
  QPushButton* PlayButton() const { return play_; }
  QSlider* PaceSlider() const { return slider_; }
  QLabel* PaceLabel() const { return paceLabel_; }
  QLabel* Details() const { return details_; }

 private:
  void ShowState();

  RunPacer& pacer_;
  const SampleFigures& sample_;
  QPushButton* step_;
  QPushButton* play_;
  QSlider* slider_;
  QLabel* paceLabel_;
  QLabel* details_;
};
