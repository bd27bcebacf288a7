#pragma once

#include "common/core/state_table.h"
#include "perceptron/core/perceptron_trainer.h"

// What the perceptron has learned, as one row: the three weights (w0 the
// bias weight) and the two ends of the decision line last drawn, at the
// left and right edges of the data square. Since a reset no line has been
// drawn, and the four line cells stay empty.
class PerceptronState final : public StateTable {
 public:
  explicit PerceptronState(const PerceptronTrainer& trainer) : trainer_(trainer) {}

  std::span<const std::string_view> Columns() const override;
  void Rows(StateRowSink& sink) const override;

 private:
  const PerceptronTrainer& trainer_;
};
