/*
 * Feeds two tables to a sink: the parameters as named rows, and the kept samples of the last run.
 * Both read the run during the call, so rows follow its present state.
 */
#include "multilayer/core/backprop_record.h"

#include "common/core/parameter_rows.h"

namespace {
constexpr std::array<std::string_view, 5> kSampleColumns{"krok", "x1", "x2", "cel", "wyjście"};
}  // namespace

std::span<const std::string_view> BackpropParameters::Columns() const { return ParameterColumns(); }

void BackpropParameters::Rows(StateRowSink& sink) const {
  ParameterRow(sink, "neurony", StateCell::Integer(run_.Network().N()));
  ParameterRow(sink, "rozmiar_epoki", StateCell::Integer(run_.EpochSize()));
  ParameterRow(sink, "liczba_iteracji", StateCell::Integer(run_.IterTotal()));
  SeedRow(sink, run_.Random());
  // This total can exceed the number of rows in the samples table, which lists only the samples
  // kept.
  ParameterRow(sink, "próbki_ostatniego_treningu",
               StateCell::Integer(run_.Counts().samples.Total()));
}

std::span<const std::string_view> BackpropSamples::Columns() const { return kSampleColumns; }

void BackpropSamples::Rows(StateRowSink& sink) const {
  std::int64_t step = 0;
  for (const BackpropSample& sample : run_.Counts().samples.Kept()) {
    // Cells must follow the order of kSampleColumns; the shared size checks their number at most.
    const std::array<StateCell, kSampleColumns.size()> row{
        StateCell::Integer(++step), StateCell::Real(sample.x1), StateCell::Real(sample.x2),
        StateCell::Real(sample.target), StateCell::Real(sample.output)};
    sink.Row(row);
  }
}
