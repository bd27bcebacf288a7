#pragma once

#include <array>

#include "common/core/learning_curves.h"
#include "common/core/state_table.h"
#include "competitive/core/competitive_demo.h"

// Mureth's chart: the quantisation error (the mean squared distance of an
// epoch's samples to their winners) of every epoch since the reset.
class CompetitiveCurves final : public LearningCurves {
 public:
  static constexpr const char* QuantisationName = "Błąd kwantyzacji";

  explicit CompetitiveCurves(const CompetitiveDemo& demo)
      : series_{CurveSeries{QuantisationName, &demo.Layer().Counts().quantisation}} {}

  std::string_view AxisX() const override { return "Epoka od inicjalizacji"; }
  std::string_view AxisY() const override { return "Błąd kwantyzacji"; }
  std::span<const CurveSeries> Series() const override { return series_; }

 private:
  std::array<CurveSeries, 1> series_;
};

// The parameters in force: epoch size, class count, the seed where the
// program was given one, and how many samples the last run made.
class CompetitiveParameters final : public StateTable {
 public:
  explicit CompetitiveParameters(const CompetitiveDemo& demo) : demo_(demo) {}

  std::span<const std::string_view> Columns() const override;
  void Rows(StateRowSink& sink) const override;

 private:
  const CompetitiveDemo& demo_;
};

// The last run's samples with their winners, the first SampleLog capacity
// of them.
class CompetitiveSamples final : public StateTable {
 public:
  explicit CompetitiveSamples(const CompetitiveDemo& demo) : demo_(demo) {}

  std::span<const std::string_view> Columns() const override;
  void Rows(StateRowSink& sink) const override;

 private:
  const CompetitiveDemo& demo_;
};
