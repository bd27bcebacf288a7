#pragma once

class QPainter;

// Something a plot view paints over its raster, never into it, on every
// paint: pictures taken from the raster stay as they are. The painter is
// scaled to raster pixels, whatever the zoom; an overlay that is off paints
// nothing.
class PlotOverlay {
 public:
  virtual void Paint(QPainter& painter) const = 0;

 protected:
  ~PlotOverlay() = default;
};
