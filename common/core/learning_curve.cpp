/*
 * Units gather in the last point until it holds unitsPerPoint_ of them; only then does a new point
 * begin. Every point but the last is therefore full, which lets a full array be merged in pairs
 * and is what Restore checks for.
 */
#include "common/core/learning_curve.h"

#include <limits>

void LearningCurve::Add(std::int64_t at, double sum, std::int64_t count) {
  if (count <= 0) return;
  if (size_ > 0 && points_[size_ - 1].units < unitsPerPoint_) {
    CurvePoint& last = points_[size_ - 1];
    last.at = at;
    ++last.units;
    last.sum += sum;
    last.count += count;
    return;
  }
  // The last point is full here, so all 512 hold equal units; they become 256 and the new unit
  // starts the next one.
  if (size_ == Capacity) Halve();
  points_[size_++] = CurvePoint{at, 1, sum, count};
}

void LearningCurve::Halve() {
  static_assert(Capacity % 2 == 0);
  for (std::size_t i = 0; i < Capacity / 2; ++i) {
    // At i = 0 this refers to the slot being written, so the merged point is built whole before it
    // is assigned.
    const CurvePoint& first = points_[2 * i];
    const CurvePoint& second = points_[2 * i + 1];
    points_[i] = CurvePoint{second.at, first.units + second.units, first.sum + second.sum,
                            first.count + second.count};
  }
  size_ = Capacity / 2;
  unitsPerPoint_ *= 2;
}

bool LearningCurve::Restore(std::span<const CurvePoint> points, std::int64_t unitsPerPoint) {
  if (points.size() > Capacity || unitsPerPoint <= 0 || (unitsPerPoint & (unitsPerPoint - 1)) != 0)
    return false;
  std::int64_t previous = std::numeric_limits<std::int64_t>::min();
  for (std::size_t i = 0; i < points.size(); ++i) {
    const CurvePoint& point = points[i];
    const bool last = i + 1 == points.size();
    if (point.count <= 0 || point.at < previous || point.units <= 0 ||
        point.units > unitsPerPoint || (!last && point.units != unitsPerPoint))
      return false;
    previous = point.at;
  }
  Clear();
  for (const CurvePoint& point : points) points_[size_++] = point;
  unitsPerPoint_ = unitsPerPoint;
  return true;
}
