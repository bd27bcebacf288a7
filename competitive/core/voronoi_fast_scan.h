#pragma once

#include "common/core/plot_panel.h"
#include "competitive/core/prototype_layer.h"
#include "competitive/core/voronoi_map.h"

// The Voronoi map's scan in vectors, for the layers that training produces.

// Whether the fast scan paints `layer` exactly: up to 64 prototypes, none
// more than 222 pixels from the centre on either axis.
bool FastScanTakes(const PrototypeLayer& layer, const VoronoiOffsets& offsets);

// Paints columns and rows 10..290 of `right` as DrawVoronoiByRule does, in
// `colours`; only for a layer that FastScanTakes. Leaves the rest of the
// panel as it is.
void FastScan(const PrototypeLayer& layer, const VoronoiOffsets& offsets,
              const PrototypeColours& colours, PlotPanel& right);
