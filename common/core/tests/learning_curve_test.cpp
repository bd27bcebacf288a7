// The learning curve: points as added, the pairwise merge when the storage
// is full (sums, counts and so means kept), and restoring from its points.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "common/core/learning_curve.h"

namespace {

// A signed copy of the size, so that unit numbers such as Capacity + 1 are reckoned in
// std::int64_t.
constexpr std::int64_t Capacity = static_cast<std::int64_t>(LearningCurve::Capacity);

// Large: on the heap, as the demos hold theirs inside objects.
std::unique_ptr<LearningCurve> NewCurve() { return std::make_unique<LearningCurve>(); }

// Unit u (from 1) ends at 10 u and sums u over 2 items.
void AddUnits(LearningCurve& curve, std::int64_t from, std::int64_t to) {
  // A later call must go on from the next unit, as the ends have to rise. Units 1 to n sum to n (n
  // + 1) / 2 over 2 n items.
  for (std::int64_t u = from; u <= to; ++u) curve.Add(10 * u, static_cast<double>(u), 2);
}

TEST(LearningCurveTest, EachUnitIsAPointUntilTheStorageIsFull) {
  auto curve = NewCurve();
  EXPECT_TRUE(curve->Points().empty());
  curve->Add(3, 6.0, 4);
  curve->Add(5, 1.0, 2);
  curve->Add(6, 7.0, 0);  // no items: no mean, no point
  ASSERT_EQ(curve->Points().size(), 2u);
  // The fields are the end, the units merged, the sum and the items: 6.0 over 4 items gives the
  // mean 1.5 below.
  EXPECT_EQ(curve->Points()[0], (CurvePoint{3, 1, 6.0, 4}));
  EXPECT_EQ(curve->Points()[1], (CurvePoint{5, 1, 1.0, 2}));
  EXPECT_EQ(curve->Points()[0].Mean(), 1.5);
  EXPECT_EQ(curve->UnitsPerPoint(), 1);

  // With the two points above this makes exactly Capacity. A full curve is not merged yet; the
  // next unit does that.
  AddUnits(*curve, 1, Capacity - 2);
  EXPECT_EQ(curve->Points().size(), LearningCurve::Capacity);
  EXPECT_EQ(curve->UnitsPerPoint(), 1);
}

TEST(LearningCurveTest, AFullCurveMergesNeighboursAndKeepsSumsAndMeans) {
  auto curve = NewCurve();
  AddUnits(*curve, 1, Capacity + 1);
  // The merge leaves Capacity / 2 points of two units, the new unit a
  // point of its own that waits for its second.
  const auto points = curve->Points();
  ASSERT_EQ(points.size(), LearningCurve::Capacity / 2 + 1);
  EXPECT_EQ(curve->UnitsPerPoint(), 2);
  for (std::size_t i = 0; i < LearningCurve::Capacity / 2; ++i) {
    // Point i joins units 2 i + 1 and 2 i + 2. For i = 0 these are units 1 and 2: the end is 20,
    // the sum 3 and the items 4, so the mean is 0.75.
    const auto first = static_cast<std::int64_t>(2 * i + 1);
    EXPECT_EQ(points[i], (CurvePoint{10 * (first + 1), 2, 2.0 * first + 1.0, 4})) << i;
    EXPECT_EQ(points[i].Mean(), (2.0 * first + 1.0) / 4.0);
  }
  EXPECT_EQ(points.back(), (CurvePoint{10 * (Capacity + 1), 1, Capacity + 1.0, 2}));

  // The second unit joins the waiting point instead of opening a new one: the sum grows by 1.0 to
  // Capacity + 2, the items from 2 to 5, and the end moves on.
  curve->Add(10 * (Capacity + 2), 1.0, 3);
  EXPECT_EQ(curve->Points().back(), (CurvePoint{10 * (Capacity + 2), 2, Capacity + 2.0, 5}));
  EXPECT_EQ(curve->Points().size(), LearningCurve::Capacity / 2 + 1);
}

TEST(LearningCurveTest, EveryMergeKeepsTheWholeSumAndTheUnitsEven) {
  auto curve = NewCurve();
  // Merges come with units Capacity + 1, 2 Capacity + 1 and 4 Capacity + 1, doubling the units per
  // point to 2, 4 and 8. The next would need 8 Capacity + 1.
  constexpr std::int64_t Units = 5 * Capacity + 7;  // three merges
  AddUnits(*curve, 1, Units);
  EXPECT_EQ(curve->UnitsPerPoint(), 8);
  double sum = 0.0;
  std::int64_t units = 0;
  std::int64_t count = 0;
  for (std::size_t i = 0; i < curve->Points().size(); ++i) {
    const CurvePoint& point = curve->Points()[i];
    // Only the last point may still be filling up, so it is left out of this check.
    if (i + 1 < curve->Points().size()) {
      EXPECT_EQ(point.units, 8) << i;
    }
    sum += point.sum;
    units += point.units;
    count += point.count;
  }
  EXPECT_EQ(units, Units);
  EXPECT_EQ(count, 2 * Units);
  // Exact equality holds because doubles add whole numbers of this size without rounding, in
  // whatever order the merges add them.
  EXPECT_EQ(sum, Units * (Units + 1) / 2.0);  // whole numbers: exact
  EXPECT_EQ(curve->Points().back().at, 10 * Units);
}

TEST(LearningCurveTest, ClearForgetsPointsAndMerges) {
  auto curve = NewCurve();
  AddUnits(*curve, 1, Capacity + 1);
  curve->Clear();
  EXPECT_TRUE(curve->Points().empty());
  // If the old 2 stayed, new units would go on being paired in a curve that has room for each.
  EXPECT_EQ(curve->UnitsPerPoint(), 1);
}

TEST(LearningCurveTest, RestoredFromItsPointsItGoesOnAsTheOriginal) {
  auto original = NewCurve();
  // After two merges a point takes 4 units, and the last one holds only 3, so the restored curve
  // must also know that its last point is unfinished.
  AddUnits(*original, 1, 2 * Capacity + 3);
  const std::vector<CurvePoint> saved(original->Points().begin(), original->Points().end());

  auto restored = NewCurve();
  ASSERT_TRUE(restored->Restore(saved, original->UnitsPerPoint()));
  // Both curves get the same units. The first of them completes the unfinished point, the others
  // open new ones, and no merge follows before 4 Capacity + 1.
  AddUnits(*original, 2 * Capacity + 4, 3 * Capacity);
  AddUnits(*restored, 2 * Capacity + 4, 3 * Capacity);
  EXPECT_EQ(restored->UnitsPerPoint(), original->UnitsPerPoint());
  EXPECT_TRUE(std::equal(restored->Points().begin(), restored->Points().end(),
                         original->Points().begin(), original->Points().end()));
}

TEST(LearningCurveTest, RestoreRefusesCurvesItCouldNotHaveMadeAndKeepsItsOwn) {
  // Valid at 2 units per point: the last point may hold fewer units, the ones before it may not.
  const std::vector<CurvePoint> good{{10, 2, 1.0, 2}, {20, 1, 1.0, 1}};
  const std::vector<CurvePoint> tooMany(LearningCurve::Capacity + 1, CurvePoint{1, 1, 0.0, 1});
  struct Case {
    const char* what;
    std::vector<CurvePoint> points;
    std::int64_t unitsPerPoint;
  };
  const Case cases[] = {
      {"more points than it holds", tooMany, 1},
      {"units per point not a power of two", good, 3},
      {"units per point zero", good, 0},
      {"a point going back", {{20, 2, 1.0, 2}, {10, 1, 1.0, 1}}, 2},
      {"a point without items", {{10, 2, 1.0, 0}, {20, 1, 1.0, 1}}, 2},
      {"a short point before the last", {{10, 1, 1.0, 2}, {20, 2, 1.0, 1}}, 2},
      {"a point of more units than allowed", {{10, 2, 1.0, 2}, {20, 4, 1.0, 1}}, 2},
      {"a point of no units", {{10, 2, 1.0, 2}, {20, 0, 1.0, 1}}, 2},
  };
  for (const Case& c : cases) {
    auto curve = NewCurve();
    // A point of its own shows whether a refused Restore cleared or overwrote the curve before it
    // found the fault.
    curve->Add(5, 1.0, 1);
    EXPECT_FALSE(curve->Restore(c.points, c.unitsPerPoint)) << c.what;
    ASSERT_EQ(curve->Points().size(), 1u) << c.what;
    EXPECT_EQ(curve->Points()[0], (CurvePoint{5, 1, 1.0, 1})) << c.what;
  }
  auto curve = NewCurve();
  EXPECT_TRUE(curve->Restore(good, 2));
  // No points is a valid curve too, and it replaces the two just restored.
  EXPECT_TRUE(curve->Restore({}, 1));
  EXPECT_TRUE(curve->Points().empty());
}

}  // namespace
