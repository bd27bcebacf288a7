/*
 * Writes the network out as rows of one shared layout, then computes the decision map's outputs
 * afresh for the rows that follow. A single row buffer is refilled for each row, and the further
 * tables are handed out by index.
 */
#include "multilayer/core/backprop_state.h"

#include <array>

namespace {
constexpr std::array<std::string_view, 9> kColumns{
    "rodzaj", "n", "waga_progu", "waga_x1", "waga_x2", "waga_wyjścia", "x1", "x2", "wyjście"};
// These values index kColumns, so both lists must keep the same order.
enum Column { Kind, Index, Bias, FromX1, FromX2, ToOutput, X1, X2, Output };
using Row = std::array<StateCell, kColumns.size()>;
}  // namespace

std::span<const std::string_view> BackpropState::Columns() const { return kColumns; }

void BackpropState::Rows(StateRowSink& sink) const {
  const TwoLayerNetwork& network = run_.Network();
  Row row;
  row[Kind] = StateCell::Text("neurony");
  row[Index] = StateCell::Integer(network.N());
  sink.Row(row);

  const std::int32_t last = network.LastInUse();
  // Starts at 1 because entry 0 is no hidden neuron: V[0] holds the output's bias.
  for (std::int32_t j = 1; j <= last; ++j) {
    // Clears the buffer, or cells of the previous row would show up in this one.
    row = Row{};
    row[Kind] = StateCell::Text("ukryty");
    row[Index] = StateCell::Integer(j);
    row[Bias] = StateCell::Real(network.W()[0][j]);
    row[FromX1] = StateCell::Real(network.W()[1][j]);
    row[FromX2] = StateCell::Real(network.W()[2][j]);
    row[ToOutput] = StateCell::Real(network.V()[j]);
    sink.Row(row);
  }

  row = Row{};
  row[Kind] = StateCell::Text("wyjście");
  row[Bias] = StateCell::Real(network.V()[0]);
  sink.Row(row);

  // The map's points go through a copy, so the demo's inputs and hidden
  // outputs stay as the last sample left them.
  TwoLayerNetwork probe = network;
  constexpr std::int32_t GridHalf = DecisionGrid::GridHalf;
  for (std::int32_t a = -GridHalf; a <= GridHalf; ++a) {
    for (std::int32_t b = -GridHalf; b <= GridHalf; ++b) {
      // Must come before Forward, which reads the stored inputs. The first point, a = b = -9, is
      // (-3.6, -3.6); x1 then changes fastest.
      probe.SetInputs(DecisionGrid::Coordinate(b), DecisionGrid::Coordinate(a));
      row = Row{};
      row[Kind] = StateCell::Text("mapa");
      row[X1] = StateCell::Real(probe.x()[1]);
      row[X2] = StateCell::Real(probe.x()[2]);
      row[Output] = StateCell::Real(probe.Forward());
      sink.Row(row);
    }
  }
}

const StateTable* BackpropState::Appendix(std::size_t index) const {
  const std::array<const StateTable*, 3> tables{&parameters_, &samples_, &curveTable_};
  // An index of 3 or more gives null; the other pointers refer to members and last only as long as
  // this object.
  return index < tables.size() ? tables[index] : nullptr;
}
