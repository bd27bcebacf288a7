/*
 * Feeds two tables from the demo's layer: the parameters in force as name and value, and the
 * samples kept from the last run. Both read the layer when asked for rows, so they follow its
 * latest state.
 */
#include "competitive/core/competitive_record.h"

#include "common/core/parameter_rows.h"

namespace {
constexpr std::array<std::string_view, 5> kSampleColumns{"próbka", "x", "y", "zwycięzca",
                                                         "kwadrat_odległości"};
}  // namespace

std::span<const std::string_view> CompetitiveParameters::Columns() const {
  return ParameterColumns();
}

void CompetitiveParameters::Rows(StateRowSink& sink) const {
  const PrototypeLayer& layer = demo_.Layer();
  ParameterRow(sink, "rozmiar_epoki", StateCell::Integer(layer.EpochSize()));
  ParameterRow(sink, "liczba_klas", StateCell::Integer(layer.ClassCount()));
  SeedRow(sink, demo_.Random());
  // This is the log's total, which can exceed the number of rows in the sample table, since that
  // lists only the kept ones.
  ParameterRow(sink, "próbki_ostatniego_treningu",
               StateCell::Integer(layer.Counts().samples.Total()));
}

std::span<const std::string_view> CompetitiveSamples::Columns() const { return kSampleColumns; }

void CompetitiveSamples::Rows(StateRowSink& sink) const {
  std::int64_t number = 0;
  for (const PrototypeSample& sample : demo_.Layer().Counts().samples.Kept()) {
    // Cells stand in the order of kSampleColumns. The winner is already numbered from 1 and is not
    // shifted.
    const std::array<StateCell, kSampleColumns.size()> row{
        StateCell::Integer(++number), StateCell::Real(sample.x), StateCell::Real(sample.y),
        StateCell::Integer(sample.winner), StateCell::Real(sample.squaredDistance)};
    sink.Row(row);
  }
}
