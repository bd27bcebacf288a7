#pragma once

#include <QMargins>
#include <QRect>
#include <QSize>

// The largest factor, from 1 to `largest`, at which a window of
// `clientSize` with its `frame` round it fits in `desktop`; 1 when none does.
int LargestFittingZoom(QSize clientSize, QMargins frame, QSize desktop, int largest);

// `frame` moved the least distance that puts it inside `desktop`; one too
// large for it keeps its left or top edge at the desktop's.
QRect KeptWithin(QRect frame, QRect desktop);
