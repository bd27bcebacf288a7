#pragma once

#include <string>

#include "common/core/sample_figures.h"
#include "common/core/separator_char.h"
#include "perceptron/core/perceptron_trainer.h"

// Tarsil's latest sample: its class and inputs, the unit's answer and
// whether it was right, and how the step changed the weights.
class PerceptronSampleFigures final : public SampleFigures {
 public:
  static constexpr const char* InputLabel = "Próbka";
  static constexpr const char* AnswerLabel = "Odpowiedź";
  static constexpr const char* ChangeLabel = "Zmiana wag";

  PerceptronSampleFigures(const PerceptronTrainer& demo, const SeparatorChar& separator)
      : demo_(demo), separator_(separator) {}

  bool HasSample() const override { return demo_.LastSample().has_value(); }
  void Details(FigureSink& sink) const override;
  std::string SpokenSample() const override;
  // The sample's place on the plot, where its marker stands.
  void Marks(MarkSink& sink) const override;

 private:
  const PerceptronTrainer& demo_;
  const SeparatorChar& separator_;
};
