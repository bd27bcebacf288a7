#pragma once

// The network's own workout, without the run around it: for checks that
// compare its bits across builds and vector widths.

#include "common/core/random_source.h"
#include "multilayer/core/two_layer_network.h"

// One learning step on a point drawn from `random` in the square of side 8,
// class 1 inside the circle of radius 2. Returns the output before the step.
inline double CircleStep(TwoLayerNetwork& net, RandomSource& random) {
  const double x1 = 8.0 * random.Uniform() - 4.0;
  const double x2 = 8.0 * random.Uniform() - 4.0;
  net.SetInputs(x1, x2);
  const double d = x1 * x1 + x2 * x2 < 4.0 ? 1.0 : 0.0;
  const double y = net.Forward();
  net.Backward(y, d);
  return y;
}
