#pragma once

// What Mureth's core tests share: scripted draws for chosen coordinates and
// an epoch trained with nobody watching.

#include "common/core/progress_sink.h"
#include "competitive/core/prototype_layer.h"

// One epoch of the layer, with no sink to ask.
inline void TrainOneEpoch(PrototypeLayer& layer) {
  ProgressTicker unwatched(nullptr, 0);
  layer.TrainEpoch(unwatched);
}
