#pragma once

#include "common/core/plot_panel.h"
#include "competitive/core/prototype_layer.h"

// The Voronoi map in the colour-safe look: the cells of DrawVoronoi, each in
// one of the safe map colours, chosen so that cells sharing a pixel edge
// differ, and each prototype's number (from 1) on a plate at its place,
// within the map. Records the colours in the layer's SafeMapColours.
void DrawSafeVoronoi(PrototypeLayer& layer, PlotPanel& right);
