#include "common/ui/form/undrawn_frame.h"

#include <xcb/xcb.h>

#include <QGuiApplication>
#include <QRect>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <cstdlib>
#include <memory>

namespace {
// An answer of the X server, freed as xcb wants.
template <typename Reply>
std::unique_ptr<Reply, decltype(&std::free)> Answer(Reply* reply) {
  return {reply, &std::free};
}
}  // namespace

QMargins UndrawnFrame(QWidget& window) {
  // The offscreen platform answers as an X11 application too, with no
  // connection of its windows to an X server.
  auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  if (QGuiApplication::platformName() != QLatin1String("xcb") || !x11 || !window.windowHandle()) return {};
  xcb_connection_t* connection = x11->connection();
  if (!connection) return {};
  // The outermost window below the root holds the program's one.
  xcb_window_t outer = static_cast<xcb_window_t>(window.winId());
  for (;;) {
    const auto tree = Answer(xcb_query_tree_reply(connection, xcb_query_tree(connection, outer), nullptr));
    if (!tree) return {};
    if (tree->parent == tree->root || tree->parent == XCB_WINDOW_NONE) break;
    outer = tree->parent;
  }
  const auto geometry = Answer(xcb_get_geometry_reply(connection, xcb_get_geometry(connection, outer), nullptr));
  if (!geometry) return {};
  const int border = geometry->border_width;
  const qreal ratio = window.devicePixelRatioF();
  const QRect reach(QPoint(qRound(geometry->x / ratio), qRound(geometry->y / ratio)),
                    QSize(qRound((geometry->width + 2 * border) / ratio), qRound((geometry->height + 2 * border) / ratio)));
  const QRect drawn = window.frameGeometry();
  return {std::max(0, drawn.left() - reach.left()), std::max(0, drawn.top() - reach.top()),
          std::max(0, reach.right() - drawn.right()), std::max(0, reach.bottom() - drawn.bottom())};
}
