#pragma once

#include <string>

#include "common/core/learning_figures.h"
#include "common/core/separator_char.h"
#include "common/core/spoken_figures.h"
#include "competitive/core/competitive_demo.h"

// Mureth's figures: the quantisation error (the mean squared distance of the
// last run's samples to their winners), then each prototype in use with its
// position and how many samples of the last run it won; in words, what each
// plot shows and the run's end with that error.
class CompetitiveFigures final : public LearningFigures, public SpokenFigures {
 public:
  static constexpr const char* DistanceLabel = "Błąd kwantyzacji ostatniego treningu";

  // Both are read on every request: the demo's layer as it stands, the
  // separator as the window keeps it.
  CompetitiveFigures(const CompetitiveDemo& demo, const SeparatorChar& separator)
      : demo_(demo), separator_(separator) {}

  void Figures(FigureSink& sink) const override;
  std::string PlotDescription(int plot) const override;  // 0 trails, 1 Voronoi map
  std::string Result() const override;

  // "Prototyp 1": numbered from 1, as the winner search counts them.
  static std::string PrototypeLabel(std::int32_t index);

 private:
  const CompetitiveDemo& demo_;
  const SeparatorChar& separator_;
};
