#pragma once

#include <string>

#include "common/core/learning_figures.h"
#include "common/core/separator_char.h"
#include "common/core/spoken_figures.h"
#include "perceptron/core/perceptron_trainer.h"

// Tarsil's figures: the decision line's equation with the weights as they
// stand, the samples since the reset, and how many samples of the last run
// the unit classified wrongly (each of them changed the weights); in words,
// the plot's samples and line, and the last run's wrong answers.
class PerceptronFigures final : public LearningFigures, public SpokenFigures {
 public:
  static constexpr const char* LineLabel = "Prosta decyzyjna";
  static constexpr const char* SamplesLabel = "Próbki od inicjalizacji";
  static constexpr const char* WrongLabel = "Błędnie sklasyfikowane w ostatnim treningu";

  // Both are read on every request: the demo as it stands, the separator
  // as the window keeps it.
  PerceptronFigures(const PerceptronTrainer& demo, const SeparatorChar& separator)
      : demo_(demo), separator_(separator) {}

  void Figures(FigureSink& sink) const override;
  std::string PlotDescription(int plot) const override;
  std::string Result() const override;

  // "0,123 + 0,456·x₁ − 0,789·x₂ = 0", three decimals as in the report
  // (a weight too small for them keeps three significant digits).
  static std::string LineEquation(double w0, double w1, double w2, SeparatorChar separator);

 private:
  const PerceptronTrainer& demo_;
  const SeparatorChar& separator_;
};
