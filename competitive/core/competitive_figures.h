#pragma once

#include <string>

#include "common/core/learning_figures.h"
#include "competitive/core/prototype_layer.h"

// Mureth's figures: the quantisation error (the mean squared distance of the
// last run's samples to their winners), then each prototype in use with its position and how many
// samples of the last run it won.
class CompetitiveFigures final : public FiguresOf<PrototypeLayer> {
 public:
  static constexpr const char* DistanceLabel = "Błąd kwantyzacji ostatniego treningu";

  using FiguresOf::FiguresOf;

  void Figures(FigureSink& sink) const override;

  // "Prototyp 1": numbered from 1, as the winner search counts them.
  static std::string PrototypeLabel(std::int32_t index);
};
