#include "common/ui/look/frames.h"

#include <xcb/xcb.h>
#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QRect>
#include <QVariant>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <thread>
#include <utility>
#include <vector>

namespace {
// The frame the window manager gave the last window it framed: the windows
// of one program are framed alike, so the application object keeps it for
// all of them, and it goes with the object.
constexpr const char* LastFrameProperty = "demo.lastFrame";

QMargins KnownFrame() {
  const QCoreApplication* application = QCoreApplication::instance();
  return application ? application->property(LastFrameProperty).value<QMargins>() : QMargins();
}

void RememberFrame(const QMargins& margins) {
  if (QCoreApplication* application = QCoreApplication::instance())
    application->setProperty(LastFrameProperty, QVariant::fromValue(margins));
}

QMargins FrameOf(const QWidget& window) {
  // Asked of the native window: the widget's own frame geometry is only
  // brought up to date when the window moves.
  const QWindow* native = window.windowHandle();
  return native ? native->frameMargins() : QMargins();
}

constexpr int LookIntervalMs = 20;
constexpr int Looks = 100;  // two seconds: a manager frames well within that
}  // namespace

FrameCentring::FrameCentring(QWidget& window, std::function<QPoint()> centre)
    : QObject(&window), window_(window), centre_(std::move(centre)) {
  window_.installEventFilter(this);
  look_.setInterval(LookIntervalMs);
  connect(&look_, &QTimer::timeout, this, [this] {
    if (TakeOwnFrame() || --looksLeft_ <= 0) {
      watching_ = false;
      look_.stop();
    }
  });
}

void FrameCentring::Centre() {
  // Asked before the window is mapped: placed by it, the window appears
  // where it stays.
  // Once mapped, the window has its real frame; asking again would make
  // the manager frame it anew.
  const bool mapped = window_.testAttribute(Qt::WA_Mapped);
  if (const std::optional<QMargins> expected = mapped ? std::nullopt : ExpectedFrame(window_)) {
    RememberFrame(*expected);
    Place(*expected);
    return;
  }
  const QMargins own = FrameOf(window_);
  if (!own.isNull()) {
    RememberFrame(own);
    Place(own);
    return;
  }
  // Not framed yet: place by the frame we expect, and look again once the
  // manager has framed it.
  Place(KnownFrame());
  watching_ = true;
  looksLeft_ = Looks;
  look_.start();
}

void FrameCentring::Place(const QMargins& margins) {
  placedWith_ = margins;
  QRect frame(QPoint(0, 0), window_.size().grownBy(margins));
  frame.moveCenter(centre_());
  if (QWindow* native = window_.windowHandle()) {
    // The window itself, inside the frame: the manager then builds the
    // frame round it, whether this frame was known or only expected.
    native->setPosition(frame.topLeft() + QPoint(margins.left(), margins.top()));
  } else {
    window_.move(frame.topLeft());
  }
}

bool FrameCentring::TakeOwnFrame() {
  const QMargins own = FrameOf(window_);
  if (own.isNull()) return false;
  RememberFrame(own);
  if (own != placedWith_) Place(own);
  return true;
}

bool FrameCentring::eventFilter(QObject* watched, QEvent* event) {
  if (watched != &window_ || !watching_) return false;
  switch (event->type()) {
    case QEvent::Hide:
      watching_ = false;
      look_.stop();
      break;
    case QEvent::Move:
    case QEvent::WindowActivate:
    case QEvent::UpdateRequest:
      if (TakeOwnFrame()) {
        watching_ = false;
        look_.stop();
      }
      break;
    default: break;
  }
  return false;
}

namespace {
using Clock = std::chrono::steady_clock;
// A window manager answers within milliseconds; a busy one may take longer,
// and a window is then placed by the frame it had last time.
constexpr auto AnswerWithin = std::chrono::milliseconds(300);
constexpr auto LookEvery = std::chrono::milliseconds(1);

// An answer of the X server, freed as xcb wants.
template <typename Reply>
std::unique_ptr<Reply, decltype(&std::free)> Answer(Reply* reply) {
  return {reply, &std::free};
}

xcb_atom_t AtomNamed(xcb_connection_t* connection, const char* name) {
  const auto reply = Answer(xcb_intern_atom_reply(
      connection,
      xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(std::strlen(name)), name),
      nullptr));
  return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

// A property of 32-bit values, empty when it is not set.
std::vector<std::uint32_t> Cardinals(xcb_connection_t* connection, xcb_window_t window,
                                     xcb_atom_t property) {
  const auto reply = Answer(xcb_get_property_reply(
      connection,
      xcb_get_property(connection, 0, window, property, XCB_GET_PROPERTY_TYPE_ANY, 0, 64),
      nullptr));
  if (!reply || reply->format != 32) return {};
  const auto* values = static_cast<const std::uint32_t*>(xcb_get_property_value(reply.get()));
  return {values, values + xcb_get_property_value_length(reply.get()) / 4};
}

bool Offered(xcb_connection_t* connection, xcb_window_t root, xcb_atom_t request) {
  for (std::uint32_t atom : Cardinals(connection, root, AtomNamed(connection, "_NET_SUPPORTED")))
    if (atom == request) return true;
  return false;
}

// Motif hints with the decorations stated. Without them the window manager
// decorates the window fully when it maps it, but metacity's estimate reads
// the unstated decorations as none and answers with no frame at all; stating
// "all" asks for the very frame the window will get.
struct MotifHints {
  static constexpr std::uint32_t Decorations = 1U << 1;  // the flag: decorations stated
  static constexpr std::uint32_t AllDecorations = 1U;
};
}  // namespace

std::optional<QMargins> ExpectedFrame(QWidget& window) {
  // The offscreen platform answers as an X11 application too, with no
  // connection of its windows to an X server.
  auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  if (QGuiApplication::platformName() != QLatin1String("xcb") || !x11) return {};
  xcb_connection_t* connection = x11->connection();
  if (!connection) return {};
  const xcb_window_t id = static_cast<xcb_window_t>(window.winId());
  const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
  const xcb_atom_t request = AtomNamed(connection, "_NET_REQUEST_FRAME_EXTENTS");
  if (request == XCB_ATOM_NONE || !Offered(connection, root, request)) return {};
  const xcb_atom_t extents = AtomNamed(connection, "_NET_FRAME_EXTENTS");
  const xcb_atom_t motif = AtomNamed(connection, "_MOTIF_WM_HINTS");

  const std::vector<std::uint32_t> hints = Cardinals(connection, id, motif);
  const bool restate = hints.size() >= 3 && !(hints[0] & MotifHints::Decorations);
  if (restate) {
    std::vector<std::uint32_t> stated = hints;
    stated[0] |= MotifHints::Decorations;
    stated[2] = MotifHints::AllDecorations;
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, id, motif, motif, 32,
                        static_cast<std::uint32_t>(stated.size()), stated.data());
  }
  // An answer left from an earlier showing would pass for this one.
  xcb_delete_property(connection, id, extents);
  xcb_client_message_event_t message{};
  message.response_type = XCB_CLIENT_MESSAGE;
  message.format = 32;
  message.window = id;
  message.type = request;
  xcb_send_event(connection, 0, root,
                 XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                 reinterpret_cast<const char*>(&message));
  xcb_flush(connection);

  std::optional<QMargins> frame;
  const Clock::time_point giveUp = Clock::now() + AnswerWithin;
  for (;;) {
    // left, right, top, bottom
    const std::vector<std::uint32_t> answer = Cardinals(connection, id, extents);
    if (answer.size() == 4) {
      const qreal ratio = window.devicePixelRatioF();
      const auto scaled = [ratio](std::uint32_t value) { return qRound(value / ratio); };
      frame = QMargins(scaled(answer[0]), scaled(answer[2]), scaled(answer[1]), scaled(answer[3]));
      break;
    }
    if (Clock::now() >= giveUp) break;
    std::this_thread::sleep_for(LookEvery);
  }
  if (restate)
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, id, motif, motif, 32,
                        static_cast<std::uint32_t>(hints.size()), hints.data());
  xcb_flush(connection);
  return frame;
}

QMargins UndrawnFrame(QWidget& window) {
  // The offscreen platform answers as an X11 application too, with no
  // connection of its windows to an X server.
  auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  if (QGuiApplication::platformName() != QLatin1String("xcb") || !x11 || !window.windowHandle())
    return {};
  xcb_connection_t* connection = x11->connection();
  if (!connection) return {};
  // The outermost window below the root holds the program's one.
  xcb_window_t outer = static_cast<xcb_window_t>(window.winId());
  for (;;) {
    const auto tree =
        Answer(xcb_query_tree_reply(connection, xcb_query_tree(connection, outer), nullptr));
    if (!tree) return {};
    if (tree->parent == tree->root || tree->parent == XCB_WINDOW_NONE) break;
    outer = tree->parent;
  }
  const auto geometry =
      Answer(xcb_get_geometry_reply(connection, xcb_get_geometry(connection, outer), nullptr));
  if (!geometry) return {};
  const int border = geometry->border_width;
  const qreal ratio = window.devicePixelRatioF();
  const QRect reach(QPoint(qRound(geometry->x / ratio), qRound(geometry->y / ratio)),
                    QSize(qRound((geometry->width + 2 * border) / ratio),
                          qRound((geometry->height + 2 * border) / ratio)));
  const QRect drawn = window.frameGeometry();
  return {std::max(0, drawn.left() - reach.left()), std::max(0, drawn.top() - reach.top()),
          std::max(0, reach.right() - drawn.right()), std::max(0, reach.bottom() - drawn.bottom())};
}
