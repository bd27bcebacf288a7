#pragma once

#include "common/core/curve_table.h"
#include "common/core/state_table.h"
#include "multilayer/core/backprop_record.h"
#include "multilayer/core/backprop_run.h"

// What the network has learned, as rows under one header; the first column
// says what a row holds:
//   neurony  the neuron count in force (n)
//   ukryty   hidden neuron n: its bias weight, its weights from x1 and x2
//            and its weight to the output
//   wyjście  the output neuron's bias weight
//   mapa     the network's output now at the grid point (x1, x2) of the
//            19 x 19 decision map, row by row as the map is painted
// Cells a row does not use stay empty. Then the parameters, the last run's
// samples and the chart's points, each a table of its own.
class BackpropState final : public StateTable {
 public:
  explicit BackpropState(const BackpropRun& run)
      : run_(run), parameters_(run), samples_(run), curves_(run), curveTable_(curves_) {}
  BackpropState(const BackpropState&) = delete;
  BackpropState& operator=(const BackpropState&) = delete;

  std::span<const std::string_view> Columns() const override;
  void Rows(StateRowSink& sink) const override;
  const StateTable* Appendix(std::size_t index) const override;

  const LearningCurves& Curves() const { return curves_; }

 private:
  const BackpropRun& run_;
  BackpropParameters parameters_;
  BackpropSamples samples_;
  BackpropCurves curves_;
  CurveTable curveTable_;
};
