#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "common/core/colour.h"

struct PanelPoint {
  std::int32_t x = 0;
  std::int32_t y = 0;
  friend bool operator==(const PanelPoint&, const PanelPoint&) = default;
};

// A persistent 300 x 300 raster with a pen, a white brush and a current
// position. Pixel (0, 0) is top left, y grows downwards. Everything outside
// the raster is clipped silently; no operation fails.
class PlotPanel {
 public:
  static constexpr std::int32_t Size = 300;

  PlotPanel();

  // White fill, then the dotted frame 1,1..299,299 drawn by inversion.
  // Keeps the pen and the current position.
  void ClearPanel();
  void SetPenColor(Colour colour);
  // Widths below 1 are taken as 1.
  void SetPenWidth(std::int32_t width);
  // The ellipse inscribed in the box (x1, y1)..(x2, y2), right and bottom
  // exclusive: white inside, outlined with the pen.
  void Ellipse(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2);
  // The same ellipse worked out row by row from its box alone, with neither
  // the shape cache nor the mirrored rows: the reference that Ellipse must
  // match pixel for pixel. The programs draw with Ellipse.
  void EllipseUncached(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2);
  void MoveToEx(std::int32_t x, std::int32_t y);
  // A one-pixel pen leaves the end point unpainted; a wider pen covers both
  // ends. The end point becomes the current position.
  void LineTo(std::int32_t x, std::int32_t y);
  void SetPixel(std::int32_t x, std::int32_t y, Colour colour) {
    // One unsigned comparison per axis also rejects negative coordinates.
    if (static_cast<std::uint32_t>(x) < static_cast<std::uint32_t>(Size) &&
        static_cast<std::uint32_t>(y) < static_cast<std::uint32_t>(Size)) {
      raster_[static_cast<std::size_t>(y) * Size + static_cast<std::size_t>(x)] = colour;
    }
  }

  // Precondition: 0 <= x, y < Size.
  Colour Pixel(std::int32_t x, std::int32_t y) const { return raster_[y * Size + x]; }
  Colour PenColor() const { return penColour_; }
  std::int32_t PenWidth() const { return penWidth_; }
  PanelPoint Position() const { return position_; }
  // Row-major, Size * Size values.
  const Colour* Pixels() const { return raster_.data(); }
  // Puts back a raster (Size * Size values) and a pen saved earlier.
  void Restore(const Colour* pixels, Colour pen, std::int32_t penWidth, PanelPoint position);

 private:
  // Paints columns from..to (inclusive) of row y, clipped to the raster.
  void FillSpan(std::int64_t y, std::int64_t from, std::int64_t to, Colour colour);
  void ThinLine(std::int64_t x0, std::int64_t y0, std::int64_t x1, std::int64_t y1);
  void WideLine(std::int64_t x0, std::int64_t y0, std::int64_t x1, std::int64_t y1);
  void WideSpans(double ax, double ay, double bx, double by, double length, double ux, double uy);

  // Paints row y of an ellipse whose half spans there are outer and inner.
  void EllipseRow(std::int64_t y, std::int64_t sumX, std::int64_t outer, std::int64_t inner);

  // The half spans of the last small ellipse shape drawn, from the top row
  // of its outer edge down: the demos draw one marker shape over and over.
  // BM_WendorMap (361 circles a map): 39 % fewer instructions a circle than
  // EllipseUncached.
  struct EllipseShape {
    static constexpr std::int32_t MaxRows = 1024;
    std::int64_t w = -1, h = -1, pen = 0;
    std::int64_t firstDy = 0;
    std::array<std::int32_t, MaxRows> outer{};
    std::array<std::int32_t, MaxRows> inner{};
  };

  // The directions of the last strokes drawn whole, by their extents: the
  // demos draw a marker's two strokes over and over, and a direction takes
  // a square root and two divisions in the extended format, which is
  // software in WebAssembly.
  struct StrokeDirection {
    bool known = false;
    std::int64_t dx = 0, dy = 0;
    double length = 0, ux = 0, uy = 0;
  };
  const StrokeDirection& DirectionOf(std::int64_t dx, std::int64_t dy);

  std::array<Colour, Size * Size> raster_;
  EllipseShape shape_;
  std::array<StrokeDirection, 2> strokes_{};
  std::size_t nextStroke_ = 0;
  Colour penColour_ = colours::Black;
  std::int32_t penWidth_ = 1;
  PanelPoint position_;
};
