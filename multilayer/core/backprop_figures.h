#pragma once

#include "common/core/learning_figures.h"
#include "common/core/separator_char.h"
#include "common/core/spoken_figures.h"
#include "multilayer/core/backprop_run.h"

// Wendor's figures: the learning steps since the reset, the mean squared
// error of the last run, and how much of the decision map last painted
// agrees with the true circle of radius 2; in words, what each plot shows
// and the run's iteration total and map agreement.
class BackpropFigures final : public LearningFigures, public SpokenFigures {
 public:
  static constexpr const char* StepsLabel = "Kroki od inicjalizacji";
  static constexpr const char* ErrorLabel = "Średni błąd kwadratowy ostatniego treningu";
  static constexpr const char* MapLabel = "Zgodność mapy z kołem o promieniu 2";

  // Both are read on every request: the demo as it stands, the separator
  // as the window keeps it.
  BackpropFigures(const BackpropRun& demo, const SeparatorChar& separator)
      : demo_(demo), separator_(separator) {}

  void Figures(FigureSink& sink) const override;
  std::string PlotDescription(int plot) const override;  // 0 samples, 1 decision map
  std::string Result() const override;

 private:
  const BackpropRun& demo_;
  const SeparatorChar& separator_;
};
