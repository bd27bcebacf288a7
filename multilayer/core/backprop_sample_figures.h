#pragma once

#include <string>

#include "common/core/sample_figures.h"
#include "common/core/separator_char.h"
#include "multilayer/core/backprop_run.h"

// Wendor's latest learning step: the input, the network's output before
// the step, the target and the error (target − output).
class BackpropSampleFigures final : public SampleFigures {
 public:
  static constexpr const char* InputLabel = "Wejście";
  static constexpr const char* OutputLabel = "Wyjście";
  static constexpr const char* TargetLabel = "Cel";
  static constexpr const char* ErrorLabel = "Błąd (cel − wyjście)";

  BackpropSampleFigures(const BackpropRun& demo, const SeparatorChar& separator)
      : demo_(demo), separator_(separator) {}

  bool HasSample() const override { return demo_.LastSample().has_value(); }
  void Details(FigureSink& sink) const override;
  std::string SpokenSample() const override;
  // The step's cross on the left plot.
  void Marks(MarkSink& sink) const override;

 private:
  const BackpropRun& demo_;
  const SeparatorChar& separator_;
};
