#pragma once

#include <array>

#include "common/core/learning_curves.h"
#include "common/core/state_table.h"
#include "perceptron/core/perceptron_trainer.h"

// Tarsil's chart: the wrong answers of each run since the reset.
class PerceptronCurves final : public LearningCurves {
 public:
  static constexpr const char* WrongName = "Błędne odpowiedzi";

  explicit PerceptronCurves(const PerceptronTrainer& trainer)
      : series_{CurveSeries{WrongName, &trainer.Counts().wrongPerRun}} {}

  std::string_view AxisX() const override { return "Trening od inicjalizacji"; }
  std::string_view AxisY() const override { return "Błędne odpowiedzi w treningu"; }
  std::span<const CurveSeries> Series() const override { return series_; }

 private:
  std::array<CurveSeries, 1> series_;
};

// The parameters in force: epoch size, learning rate, the seed where the
// program was given one, and how many samples the last run made.
class PerceptronParameters final : public StateTable {
 public:
  explicit PerceptronParameters(const PerceptronTrainer& trainer) : trainer_(trainer) {}

  std::span<const std::string_view> Columns() const override;
  void Rows(StateRowSink& sink) const override;

 private:
  const PerceptronTrainer& trainer_;
};

// The last run's samples as the unit met them, the first SampleLog
// capacity of them.
class PerceptronSamples final : public StateTable {
 public:
  explicit PerceptronSamples(const PerceptronTrainer& trainer) : trainer_(trainer) {}

  std::span<const std::string_view> Columns() const override;
  void Rows(StateRowSink& sink) const override;

 private:
  const PerceptronTrainer& trainer_;
};
