/*
 * Converts a plot panel's colours to Qt's byte order, either into an image the caller reuses or
 * into a new one filled by the same copy.
 */
#include "common/ui/widgets/raster_image.h"

#include "common/core/plot_panel.h"

namespace {
// 0x00BBGGRR to Qt's 0xAARRGGBB, opaque.
constexpr QRgb ToQtRgb(Colour colour) {
  // For example, 0x000080FF has red 0xFF, green 0x80 and blue 0, and becomes 0xFFFF8000.
  const std::uint32_t red = colour & 0xFFu;
  const std::uint32_t green = (colour >> 8) & 0xFFu;
  const std::uint32_t blue = (colour >> 16) & 0xFFu;
  return 0xFF000000u | (red << 16) | (green << 8) | blue;
}
}  // namespace

void CopyRasterInto(const PlotPanel& panel, QImage& image) {
  const Colour* source = panel.Pixels();
  for (int y = 0; y < PlotPanel::Size; ++y) {
    // Rows are addressed through the image, which keeps its own line stride.
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < PlotPanel::Size; ++x) line[x] = ToQtRgb(source[y * PlotPanel::Size + x]);
  }
}

QImage RasterImage(const PlotPanel& panel) {
  QImage image(PlotPanel::Size, PlotPanel::Size, QImage::Format_RGB32);
  CopyRasterInto(panel, image);
  return image;
}
