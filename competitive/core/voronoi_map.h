#pragma once

#include "common/core/plot_panel.h"
#include "competitive/core/prototype_layer.h"

// Clears `right` and paints columns and rows 10..290 with the palette colour
// of the nearest prototype, measured from the prototypes' rounded pixel
// offsets; a tie goes to the higher-numbered prototype. The layer is only read.
void DrawVoronoi(const PrototypeLayer& layer, PlotPanel& right);
