#pragma once

#include <array>

#include "common/core/learning_curves.h"
#include "common/core/state_table.h"
#include "multilayer/core/backprop_run.h"

// Wendor's chart over the learning steps since the reset: the mean squared
// error of every 100 steps, and the share of the map's cells that agree
// with the circle at each repaint.
class BackpropCurves final : public LearningCurves {
 public:
  static constexpr const char* ErrorName = "Błąd średniokwadratowy";
  static constexpr const char* AgreementName = "Zgodność mapy";

  explicit BackpropCurves(const BackpropRun& run)
      : series_{CurveSeries{ErrorName, &run.Counts().squaredError},
                CurveSeries{AgreementName, &run.Counts().mapAgreement}} {}

  std::string_view AxisX() const override { return "Kroki uczenia od inicjalizacji"; }
  std::string_view AxisY() const override { return "Błąd, zgodność"; }
  std::span<const CurveSeries> Series() const override { return series_; }

 private:
  std::array<CurveSeries, 2> series_;
};

// The parameters in force: neuron count, epoch size, iteration total, the
// seed where the program was given one, and the last run's steps.
class BackpropParameters final : public StateTable {
 public:
  explicit BackpropParameters(const BackpropRun& run) : run_(run) {}

  std::span<const std::string_view> Columns() const override;
  void Rows(StateRowSink& sink) const override;

 private:
  const BackpropRun& run_;
};

// The last run's samples, one per learning step, the first SampleLog
// capacity of them.
class BackpropSamples final : public StateTable {
 public:
  explicit BackpropSamples(const BackpropRun& run) : run_(run) {}

  std::span<const std::string_view> Columns() const override;
  void Rows(StateRowSink& sink) const override;

 private:
  const BackpropRun& run_;
};
