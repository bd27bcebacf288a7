#pragma once

#include "common/core/learning_curves.h"
#include "common/core/state_table.h"

// A chart's points as rows: the line's name, where the point ends (`at`),
// how many units it gathers, its sum and count, and its mean (what the
// chart draws).
class CurveTable final : public StateTable {
 public:
  explicit CurveTable(const LearningCurves& curves) : curves_(curves) {}

  std::span<const std::string_view> Columns() const override;
  void Rows(StateRowSink& sink) const override;

 private:
  const LearningCurves& curves_;
};
