/*
 * Presents what the trainer has learned as a single row, read at the time of the call, and hands
 * out the accompanying tables by index.
 */
#include "perceptron/core/perceptron_state.h"

#include <array>

namespace {
constexpr std::array<std::string_view, 7> kColumns{"w0",     "w1",      "w2",     "lewy_x",
                                                   "lewy_y", "prawy_x", "prawy_y"};
}  // namespace

std::span<const std::string_view> PerceptronState::Columns() const { return kColumns; }

void PerceptronState::Rows(StateRowSink& sink) const {
  const auto& w = trainer_.w();
  // Only three of the seven cells are set here; the others stay default cells unless a line has
  // been drawn.
  std::array<StateCell, kColumns.size()> row{StateCell::Real(w[0]), StateCell::Real(w[1]),
                                             StateCell::Real(w[2])};
  if (const auto& line = trainer_.LastLine()) {
    row[3] = StateCell::Real(DecisionLine::LeftEnd);
    row[4] = StateCell::Real(line->yl);
    row[5] = StateCell::Real(DecisionLine::RightEnd);
    row[6] = StateCell::Real(line->yr);
  }
  sink.Row(row);
}

const StateTable* PerceptronState::Appendix(std::size_t index) const {
  const std::array<const StateTable*, 3> tables{&parameters_, &samples_, &curveTable_};
  // Null past index 2 lets a caller count up from 0 until the tables end. The pointers lead to
  // members, so they last only as long as this object.
  return index < tables.size() ? tables[index] : nullptr;
}
