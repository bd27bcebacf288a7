#pragma once

#include "common/core/learning_figures.h"
#include "common/core/spoken_figures.h"
#include "multilayer/core/backprop_run.h"

// Wendor's figures: the learning steps since the reset, the mean squared
// error of the last run, and how much of the decision map last painted
// agrees with the true circle of radius 2; in words, what each plot shows
// and the run's iteration total and map agreement.
class BackpropFigures final : public FiguresOf<BackpropRun>, public SpokenFigures {
 public:
  static constexpr const char* StepsLabel = "Kroki od inicjalizacji";
  static constexpr const char* ErrorLabel = "Średni błąd kwadratowy ostatniego treningu";
  static constexpr const char* MapLabel = "Zgodność mapy z kołem o promieniu 2";
  static constexpr std::int32_t MapCells = 19 * 19;

  using FiguresOf::FiguresOf;

  void Figures(FigureSink& sink) const override;
  std::string PlotDescription(int plot) const override;  // 0 samples, 1 decision map
  std::string Result() const override;
};
