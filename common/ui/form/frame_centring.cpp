#include "common/ui/form/frame_centring.h"

#include <QEvent>
#include <QRect>
#include <QWidget>
#include <QWindow>
#include <utility>

#include "common/ui/form/expected_frame.h"

namespace {
// The frame the window manager gave the last window it framed.
QMargins& LastKnownFrame() {
  static QMargins margins;
  return margins;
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
    LastKnownFrame() = *expected;
    Place(*expected);
    return;
  }
  const QMargins own = FrameOf(window_);
  if (!own.isNull()) {
    LastKnownFrame() = own;
    Place(own);
    return;
  }
  // Not framed yet: place by the frame we expect, and look again once the
  // manager has framed it.
  Place(LastKnownFrame());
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
  LastKnownFrame() = own;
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
    default:
      break;
  }
  return false;
}
