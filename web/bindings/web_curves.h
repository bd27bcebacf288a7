#pragma once

#include <string>
#include <vector>

#include "common/core/learning_curves.h"

// One line of a program's chart as the page draws it: its name and its
// points' ends and means, in order.
struct CurveLine {
  std::string name;
  std::vector<double> at;
  std::vector<double> mean;
};

std::vector<CurveLine> CurveLines(const LearningCurves& curves);
