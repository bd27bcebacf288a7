#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

// One point of a learning curve: a sum over `count` items (squared errors,
// wrong answers, ...) gathered over `units` units of learning (runs,
// epochs, stretches of steps), the last of which ended at `at` (counted
// since the reset). The curve shows Mean().
struct CurvePoint {
  std::int64_t at = 0;
  std::int64_t units = 0;
  double sum = 0.0;
  std::int64_t count = 0;

  double Mean() const { return sum / static_cast<double>(count); }
  bool operator==(const CurvePoint&) const = default;
};

// A curve of learning since the reset, in storage fixed at construction, so
// that recording during a run allocates nothing. When the storage is full,
// neighbouring points are merged pairwise (sums and counts added, so each
// merged point's mean is the mean over both) and from then on every point
// gathers twice as many units: the curve keeps its whole span at half the
// resolution, and its points stay evenly spaced in units.
class LearningCurve {
 public:
  static constexpr std::size_t Capacity = 512;

  // One unit's `sum` over `count` items, ended at `at`. A unit of no items
  // has no mean and is left out.
  void Add(std::int64_t at, double sum, std::int64_t count);
  void Clear() { *this = LearningCurve(); }

  std::span<const CurvePoint> Points() const { return {points_.data(), size_}; }
  // 1, then doubled by every merge.
  std::int64_t UnitsPerPoint() const { return unitsPerPoint_; }

  // Puts back a curve read from Points() and UnitsPerPoint(). Refuses (and
  // keeps the curve as it is) more points than Capacity, a units-per-point
  // that is not a power of two, points out of order (`at` falling back), a point
  // with no items or with other than UnitsPerPoint units (the last one may
  // hold fewer).
  bool Restore(std::span<const CurvePoint> points, std::int64_t unitsPerPoint);

 private:
  void Halve();

  std::array<CurvePoint, Capacity> points_{};
  std::size_t size_ = 0;
  std::int64_t unitsPerPoint_ = 1;
};
