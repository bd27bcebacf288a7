#pragma once

#include <cstdint>

// Where a helper window goes beside a main window: plain screen geometry,
// shared by the desktop's windows and the web pages. Rectangles count
// pixels from their left and top edges; right() and bottom() are their last
// pixel inside, and a rectangle of no width and no height is null.
struct ScreenSize {
  std::int32_t width = 0;
  std::int32_t height = 0;
  bool operator==(const ScreenSize&) const = default;
};

struct ScreenRect {
  std::int32_t left = 0;
  std::int32_t top = 0;
  std::int32_t width = 0;
  std::int32_t height = 0;

  std::int32_t right() const { return left + width - 1; }
  std::int32_t bottom() const { return top + height - 1; }
  ScreenSize size() const { return {width, height}; }
  bool isNull() const { return width == 0 && height == 0; }
  bool isEmpty() const { return width <= 0 || height <= 0; }
  // Whole inside this one, edges included; an empty one is inside nothing.
  bool contains(const ScreenRect& other) const;
  ScreenRect intersected(const ScreenRect& other) const;
  bool operator==(const ScreenRect&) const = default;
};

// Where a frame of `size` goes beside `mainFrame` on `desktop`, `gap` apart:
// to its right, else its left, else below, else above; else narrower or
// lower (down to `smallest`) on the side that leaves it the most room; else
// over the main window, whole on the desktop, where it covers the least of
// `plots` (the plots' bounds; the whole main window when null), and as
// large as it can be there.
ScreenRect PlaceBeside(ScreenRect mainFrame, ScreenSize size, ScreenRect desktop, std::int32_t gap,
                       ScreenRect plots, ScreenSize smallest);
