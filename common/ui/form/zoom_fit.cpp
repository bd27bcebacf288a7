/*
 * Works out a window's zoom and place from plain sizes and rectangles.
 */
#include "common/ui/form/zoom_fit.h"

#include <algorithm>

int LargestFittingZoom(QSize clientSize, QMargins frame, QSize desktop, int largest) {
  for (int factor = largest; factor > 1; --factor) {
    const QSize outer = (clientSize * factor).grownBy(frame);
    if (outer.width() <= desktop.width() && outer.height() <= desktop.height()) return factor;
  }
  return 1;
}

QRect KeptWithin(QRect frame, QRect desktop) {
  // The low edge wins: with low 0 and room 100, a length of 30 starting at 90 moves to 70, a
  // length of 120 to 0.
  const auto within = [](int start, int length, int low, int room) {
    return std::max(low, std::min(start, low + room - length));
  };
  frame.moveTo(within(frame.left(), frame.width(), desktop.left(), desktop.width()),
               within(frame.top(), frame.height(), desktop.top(), desktop.height()));
  return frame;
}
