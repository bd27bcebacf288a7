// The network's vector loops at every width the processor has give the bits
// of the one-by-one loop: counts around the block sizes, many steps.
#include <gtest/gtest.h>

#include <cstdint>
#include <random>

#include "common/core/testing/fakes.h"
#include "common/core/vector_paths.h"
#include "multilayer/core/two_layer_network.h"
#include "multilayer/tests/circle_step.h"

namespace {

using vector_paths::Width;

// Leaves the widest width in force again however the test ends.
struct WidthLimit {
  explicit WidthLimit(Width width) { vector_paths::Limit(width); }
  ~WidthLimit() { vector_paths::Limit(vector_paths::Widest()); }
};

// Steps at `first` neurons (when given), then at n: after the first, the
// neurons above n hold weights of their own that no step may use.
TwoLayerNetwork Trained(std::int32_t n, Width width, std::int32_t first = 0) {
  const WidthLimit limit(width);
  BudgetRandom random(77 + static_cast<std::uint64_t>(n));
  TwoLayerNetwork net;
  net.SetNeuronCount(first > 0 ? first : n);
  net.InitWeights(random);
  if (first > 0) {
    for (int step = 0; step < 50; ++step) CircleStep(net, random);
    net.SetNeuronCount(n);
  }
  for (int step = 0; step < 300; ++step) CircleStep(net, random);
  // One more forward pass leaves h as the last step's successor sees it.
  net.SetInputs(0.25, -1.5);
  net.Forward();
  return net;
}

void ExpectSameBits(const TwoLayerNetwork& wide, const TwoLayerNetwork& scalar, std::int32_t n,
                    Width width) {
  // Array comparisons are exact: every double must match.
  EXPECT_EQ(wide.h(), scalar.h()) << "N=" << n << " width " << static_cast<int>(width);
  EXPECT_EQ(wide.W(), scalar.W()) << "N=" << n;
  EXPECT_EQ(wide.V(), scalar.V()) << "N=" << n;
  EXPECT_EQ(wide.Wprev(), scalar.Wprev()) << "N=" << n;
  EXPECT_EQ(wide.Wprev2(), scalar.Wprev2()) << "N=" << n;
  EXPECT_EQ(wide.Vprev(), scalar.Vprev()) << "N=" << n;
  EXPECT_EQ(wide.Vprev2(), scalar.Vprev2()) << "N=" << n;
  EXPECT_EQ(wide.deltaHidden(), scalar.deltaHidden()) << "N=" << n;
}

TEST(NetworkWidths, EveryWidthGivesTheOneByOneBits) {
  // Counts around one vector of 4 and of 8, around pairs of them, and pairs
  // with one more vector and a few neurons besides.
  for (const std::int32_t n :
       {0, 1, 3, 4, 5, 7, 8, 9, 12, 13, 15, 16, 17, 24, 25, 31, 32, 33, 100, 255, 256}) {
    const TwoLayerNetwork scalar = Trained(n, Width::Scalar);
    for (const Width width : {Width::Sse2, Width::Avx2, Width::Avx512}) {
      if (width > vector_paths::Widest()) continue;
      ExpectSameBits(Trained(n, width), scalar, n, width);
    }
  }
}

// The vector loops may compute lanes for neurons not in use; what those
// neurons hold must never reach the ones in use.
TEST(NetworkWidths, NeuronsAboveTheCountStayOutOfTheResults) {
  for (const std::int32_t n : {1, 5, 6, 7, 13, 100, 250, 251, 255}) {
    const TwoLayerNetwork scalar = Trained(n, Width::Scalar, TwoLayerNetwork::MaxHidden);
    for (const Width width : {Width::Sse2, Width::Avx2, Width::Avx512}) {
      if (width > vector_paths::Widest()) continue;
      ExpectSameBits(Trained(n, width, TwoLayerNetwork::MaxHidden), scalar, n, width);
    }
  }
}

}  // namespace
