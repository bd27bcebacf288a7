#pragma once

#include <array>

#include "common/core/curve_table.h"
#include "common/core/state_table.h"
#include "perceptron/core/perceptron_record.h"
#include "perceptron/core/perceptron_trainer.h"

// What the perceptron has learned, as one row: the three weights (w0 the
// bias weight) and the two ends of the decision line last drawn, at the
// left and right edges of the data square. Since a reset no line has been
// drawn, and the four line cells stay empty. Then the parameters, the last
// run's samples and the chart's points, each a table of its own.
class PerceptronState final : public StateTable {
 public:
  explicit PerceptronState(const PerceptronTrainer& trainer)
      : trainer_(trainer),
        parameters_(trainer),
        samples_(trainer),
        curves_(trainer),
        curveTable_(curves_) {}
  PerceptronState(const PerceptronState&) = delete;
  PerceptronState& operator=(const PerceptronState&) = delete;

  std::span<const std::string_view> Columns() const override;
  void Rows(StateRowSink& sink) const override;
  const StateTable* Appendix(std::size_t index) const override;

  const LearningCurves& Curves() const { return curves_; }

 private:
  const PerceptronTrainer& trainer_;
  PerceptronParameters parameters_;
  PerceptronSamples samples_;
  PerceptronCurves curves_;
  CurveTable curveTable_;
};
