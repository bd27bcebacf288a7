#pragma once

#include <span>
#include <string_view>

#include "common/core/learning_curve.h"

// One line of a demo's chart: its name and the curve it draws.
struct CurveSeries {
  std::string_view name;
  const LearningCurve* curve = nullptr;
};

// The chart of a demo's learning since the reset: the axes' titles and its
// lines, all sharing the x axis (the points' `at`) and the y axis (their
// means). Read on request from curves the demo keeps as it runs.
class LearningCurves {
 public:
  virtual std::string_view AxisX() const = 0;
  virtual std::string_view AxisY() const = 0;
  virtual std::span<const CurveSeries> Series() const = 0;

 protected:
  ~LearningCurves() = default;
};
