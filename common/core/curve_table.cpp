/*
 * Flattens every point of every series into one table row, series by series.
 */
#include "common/core/curve_table.h"

#include <array>

namespace {
constexpr std::array<std::string_view, 6> kColumns{"krzywa", "koniec", "jednostki",
                                                   "suma",   "liczba", "wartość"};
}  // namespace

std::span<const std::string_view> CurveTable::Columns() const { return kColumns; }

void CurveTable::Rows(StateRowSink& sink) const {
  for (const CurveSeries& series : curves_.Series()) {
    for (const CurvePoint& point : series.curve->Points()) {
      // The cells must stay in the order of kColumns, which also sets their number. The row is a
      // local, so the sink's span is valid only during the call.
      const std::array<StateCell, kColumns.size()> row{
          StateCell::Text(series.name),    StateCell::Integer(point.at),
          StateCell::Integer(point.units), StateCell::Real(point.sum),
          StateCell::Integer(point.count), StateCell::Real(point.Mean())};
      sink.Row(row);
    }
  }
}
