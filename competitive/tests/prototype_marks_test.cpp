// The marks of a long run on Mureth's left panel: one per prototype in use,
// each at the pixel its trail circle is drawn around.

#include "competitive/core/prototype_marks.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <utility>
#include <vector>

#include "common/core/testing/fakes.h"
#include "common/core/testing/raster.h"

namespace {

class RecordedMarks final : public MarkSink {
 public:
  void Mark(std::int32_t x, std::int32_t y) override { points.emplace_back(x, y); }
  std::vector<std::pair<std::int32_t, std::int32_t>> points;
};

TEST(PrototypeMarks, EachPrototypeInUseSitsWhereItsCircleIsDrawn) {
  ScriptedRandom random;
  // The corners of the sample square, pixel ties (12.5 rounds to 12, 37.5
  // to 38) and points just off one.
  const std::pair<double, double> positions[] = {
      {-1.5, -1.5},    {1.4999, 1.4999},    {0.125, -0.125},
      {0.375, -0.375}, {0.0049999, 0.3251}, {0.7, 0.7},
  };
  PrototypeLayer::State values;
  values.ClassCount = 5;
  for (std::int32_t i = 0; i < 6; ++i) {
    values.Wx[i] = positions[i].first;
    values.Wy[i] = positions[i].second;
  }
  const PrototypeLayer layer(random, values);
  RecordedMarks marks;
  PrototypeMarks(layer).Marks(marks);
  // The sixth is not in use.
  ASSERT_EQ(marks.points.size(), 5u);
  const std::pair<std::int32_t, std::int32_t> expected[] = {
      {0, 0}, {300, 300}, {162, 138}, {188, 112}, {150, 183}};
  for (std::size_t i = 0; i < 5; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(marks.points[i], expected[i]);
    // The circle drawn for the prototype and one drawn around the mark's
    // own pixel are the same pixels.
    PlotPanel circle, atMark;
    PrototypeLayer::PlotPrototype(circle, positions[i].first, positions[i].second);
    PrototypeLayer::PlotPrototype(atMark, (marks.points[i].first - 150) / 100.0,
                                  (marks.points[i].second - 150) / 100.0);
    EXPECT_TRUE(SamePixels(circle, atMark));
  }
}

TEST(PrototypeMarks, APrototypeBeyondTheCoordinatesIsLeftOut) {
  ScriptedRandom random;
  PrototypeLayer::State values;
  values.ClassCount = 3;
  values.Wx = {0.1, 2e7, 0.2};
  values.Wy = {0.1, 0.0, 1e300};
  const PrototypeLayer layer(random, values);
  RecordedMarks marks;
  PrototypeMarks(layer).Marks(marks);
  EXPECT_EQ(marks.points,
            (std::vector<std::pair<std::int32_t, std::int32_t>>{{160, 160}, {2000000150, 150}}));
}

}  // namespace
