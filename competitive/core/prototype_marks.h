#pragma once

#include "common/core/plot_marks.h"
#include "competitive/core/prototype_layer.h"

// Mureth's left panel during a long run: each prototype in use at the pixel
// its trail circle would have, prototype 1 first. A prototype whose pixel
// does not fit a coordinate is left out.
class PrototypeMarks final : public PlotMarks {
 public:
  explicit PrototypeMarks(const PrototypeLayer& layer) : layer_(layer) {}

  void Marks(MarkSink& sink) const override;

 private:
  const PrototypeLayer& layer_;
};
