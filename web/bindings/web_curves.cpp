/*
 * Flattens each curve into two parallel lists, so at[i] and mean[i] belong to one point, as
 * doubles for the page.
 */
#include "web/bindings/web_curves.h"

std::vector<CurveLine> CurveLines(const LearningCurves& curves) {
  std::vector<CurveLine> lines;
  for (const CurveSeries& series : curves.Series()) {
    CurveLine& line = lines.emplace_back();
    line.name = series.name;
    for (const CurvePoint& point : series.curve->Points()) {
      line.at.push_back(static_cast<double>(point.at));
      line.mean.push_back(point.Mean());
    }
  }
  return lines;
}
