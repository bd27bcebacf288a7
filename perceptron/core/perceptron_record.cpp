/*
 * Supplies two tables about the trainer: its parameters as name and value rows, and the kept
 * samples of the last run, one row each. Rows reads the trainer when called and passes the rows to
 * the sink one by one.
 */
#include "perceptron/core/perceptron_record.h"

#include "common/core/parameter_rows.h"

namespace {
// The order must match the cells built in PerceptronSamples::Rows; the array's size also sets the
// row's width.
constexpr std::array<std::string_view, 5> kSampleColumns{"próbka", "x1", "x2", "klasa",
                                                         "odpowiedź"};
}  // namespace

std::span<const std::string_view> PerceptronParameters::Columns() const {
  return ParameterColumns();
}

void PerceptronParameters::Rows(StateRowSink& sink) const {
  ParameterRow(sink, "rozmiar_epoki", StateCell::Integer(trainer_.EpochSize()));
  ParameterRow(sink, "eta", StateCell::Real(trainer_.LearningRate()));
  SeedRow(sink, trainer_.Random());
  // Total can exceed the number of rows PerceptronSamples lists, as the log keeps samples only up
  // to its capacity.
  ParameterRow(sink, "próbki_ostatniego_treningu",
               StateCell::Integer(trainer_.Counts().samples.Total()));
}

std::span<const std::string_view> PerceptronSamples::Columns() const { return kSampleColumns; }

void PerceptronSamples::Rows(StateRowSink& sink) const {
  std::int64_t number = 0;
  for (const PerceptronSample& sample : trainer_.Counts().samples.Kept()) {
    // A lone char has no terminator, so the length of 1 must be given.
    const std::string_view classLabel(&sample.classLabel, 1);
    const std::string_view answer(&sample.answer, 1);
    const std::array<StateCell, kSampleColumns.size()> row{
        StateCell::Integer(++number), StateCell::Real(sample.x1), StateCell::Real(sample.x2),
        StateCell::Text(classLabel), StateCell::Text(answer)};
    sink.Row(row);
  }
}
