#pragma once

#include "common/core/state_table.h"
#include "multilayer/core/backprop_run.h"

// What the network has learned, as rows under one header; the first column
// says what a row holds:
//   neurony  the neuron count in force (n)
//   ukryty   hidden neuron n: its bias weight, its weights from x1 and x2
//            and its weight to the output
//   wyjście  the output neuron's bias weight
//   mapa     the network's output now at the grid point (x1, x2) of the
//            19 x 19 decision map, row by row as the map is painted
// Cells a row does not use stay empty.
class BackpropState final : public StateTable {
 public:
  explicit BackpropState(const BackpropRun& run) : run_(run) {}

  std::span<const std::string_view> Columns() const override;
  void Rows(StateRowSink& sink) const override;

 private:
  const BackpropRun& run_;
};
