#include "common/core/beside_place.h"

#include <algorithm>
#include <array>
#include <cstddef>

bool ScreenRect::contains(const ScreenRect& other) const {
  if (isEmpty() || other.isEmpty()) return false;
  return other.left >= left && other.top >= top && other.right() <= right() &&
         other.bottom() <= bottom();
}

ScreenRect ScreenRect::intersected(const ScreenRect& other) const {
  const std::int32_t l = std::max(left, other.left);
  const std::int32_t t = std::max(top, other.top);
  const std::int32_t r = std::min(right(), other.right());
  const std::int32_t b = std::min(bottom(), other.bottom());
  if (r < l || b < t) return {};
  return {l, t, r - l + 1, b - t + 1};
}

namespace {

long long Area(ScreenSize s) { return static_cast<long long>(s.width) * s.height; }

ScreenSize BoundedTo(ScreenSize a, ScreenSize b) {
  return {std::min(a.width, b.width), std::min(a.height, b.height)};
}

// A corner of the desktop where a frame of `size`, or of a smaller size
// down to `smallest`, covers the least of `plots`. Over a plot a frame
// covers (its width over it) × (its height over it). Each factor is least
// with the frame pushed to an edge of the desktop, so a corner covers
// least, and the least a corner can cover is at the smallest size. From
// there a frame grows along a side that stays off the plots, if one does,
// to its full size.
ScreenRect OverFewestPlots(ScreenSize size, ScreenRect desktop, ScreenRect plots,
                           ScreenSize smallest) {
  const ScreenSize least = BoundedTo(smallest, size);
  ScreenRect best;
  long long bestCover = 0;
  for (const bool right : {false, true}) {
    for (const bool bottom : {false, true}) {
      // The room beside the plots on the corner's sides.
      const std::int32_t roomAcross =
          right ? desktop.right() - plots.right() : plots.left - desktop.left;
      const std::int32_t roomUp =
          bottom ? desktop.bottom() - plots.bottom() : plots.top - desktop.top;
      ScreenSize frames[] = {least, least, least};
      if (least.width <= roomAcross) frames[1] = {std::min(size.width, roomAcross), size.height};
      if (least.height <= roomUp) frames[2] = {size.width, std::min(size.height, roomUp)};
      for (const ScreenSize frame : frames) {
        const ScreenRect place{right ? desktop.right() + 1 - frame.width : desktop.left,
                               bottom ? desktop.bottom() + 1 - frame.height : desktop.top,
                               frame.width, frame.height};
        const ScreenRect covered = place.intersected(plots);
        const long long cover = covered.isEmpty() ? 0 : Area(covered.size());
        if (best.isNull() || cover < bestCover ||
            (cover == bestCover && Area(frame) > Area(best.size()))) {
          best = place;
          bestCover = cover;
        }
      }
    }
  }
  return best;
}

}  // namespace

ScreenRect PlaceBeside(ScreenRect mainFrame, ScreenSize size, ScreenRect desktop, std::int32_t gap,
                       ScreenRect plots, ScreenSize smallest) {
  size = BoundedTo(size, desktop.size());
  const auto within = [](std::int32_t value, std::int32_t low, std::int32_t length) {
    return std::clamp(value, low, std::max(low, low + length - 1));
  };
  // Where a frame of `frame` stands beside the main window on each side.
  const auto sides = [&](ScreenSize frame) {
    const std::int32_t top = within(mainFrame.top, desktop.top, desktop.height - frame.height + 1);
    const std::int32_t left = within(mainFrame.left, desktop.left, desktop.width - frame.width + 1);
    return std::array<ScreenRect, 4>{{
        {mainFrame.right() + 1 + gap, top, frame.width, frame.height},
        {mainFrame.left - gap - frame.width, top, frame.width, frame.height},
        {left, mainFrame.bottom() + 1 + gap, frame.width, frame.height},
        {left, mainFrame.top - gap - frame.height, frame.width, frame.height},
    }};
  };
  for (const ScreenRect& place : sides(size))
    if (desktop.contains(place)) return place;
  // Not at its full size: narrower right or left of it, or lower below or
  // above it, as the room there allows; the side that leaves the largest
  // window, as long as that is still one to read.
  const std::int32_t room[] = {
      desktop.right() - mainFrame.right() - gap, mainFrame.left - desktop.left - gap,
      desktop.bottom() - mainFrame.bottom() - gap, mainFrame.top - desktop.top - gap};
  ScreenRect best;
  for (std::size_t side = 0; side < 4; ++side) {
    const bool across = side < 2;
    const ScreenSize frame{across ? std::min(size.width, room[side]) : size.width,
                           across ? size.height : std::min(size.height, room[side])};
    if (frame.width < smallest.width || frame.height < smallest.height) continue;
    const ScreenRect place = sides(frame)[side];
    if (desktop.contains(place) && Area(place.size()) > Area(best.size())) best = place;
  }
  if (!best.isNull()) return best;
  return OverFewestPlots(size, desktop, plots.isNull() ? mainFrame : plots, smallest);
}
