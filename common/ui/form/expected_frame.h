#pragma once

#include <QMargins>
#include <optional>

class QWidget;

// The frame the window manager will put round `window`, asked of it before
// the window is mapped (the window manager's estimate, _NET_REQUEST_FRAME_EXTENTS),
// so that the window can be placed by its frame before anyone sees it.
// Nothing where no X server is asked (offscreen), where the window manager
// does not offer the estimate, or where it does not answer within a moment.
// Call while the window is not mapped: a mapped window's answer is stale.
std::optional<QMargins> ExpectedFrame(QWidget& window);
