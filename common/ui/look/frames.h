#pragma once

#include <QMargins>
#include <QObject>
#include <QPoint>
#include <QTimer>
#include <functional>
#include <optional>

class QWidget;

// Centres a window's outer frame, title bar included, on a point. A window
// manager adds its frame only once the window is mapped, so before that the
// frame is asked of the manager (its estimate) and the window placed by it.
// A manager that gives no estimate: the frame of the last window that was
// framed stands in for it (one manager frames all of ours alike), and once
// the window's own frame is known and differs, the window is centred again,
// once. Without a window manager the frame is the window itself.
class FrameCentring final : public QObject {
 public:
  // `centre` gives the point at the moment of placing. Owned by `window`.
  FrameCentring(QWidget& window, std::function<QPoint()> centre);

  // Places the window now; call when it is shown, before it is mapped.
  void Centre();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Place(const QMargins& margins);
  // Takes the window's own frame once the manager has told it; true when
  // it is known.
  bool TakeOwnFrame();

  QWidget& window_;
  std::function<QPoint()> centre_;
  QMargins placedWith_;
  bool watching_ = false;
  QTimer look_;  // the frame may be told without any event to the widget
  int looksLeft_ = 0;
};

// The frame the window manager will put round `window`, asked of it before
// the window is mapped (the window manager's estimate, _NET_REQUEST_FRAME_EXTENTS),
// so that the window can be placed by its frame before anyone sees it.
// Nothing where no X server is asked (offscreen), where the window manager
// does not offer the estimate, or where it does not answer within a moment.
// Call while the window is not mapped: a mapped window's answer is stale.
std::optional<QMargins> ExpectedFrame(QWidget& window);

// How far past the frame it draws the window manager's own window around
// `window` reaches: metacity's frames, say, carry resize borders it leaves
// unpainted, and a frame standing over another window's edge covers it
// with them. Nothing where there is no X server to ask (offscreen).
QMargins UndrawnFrame(QWidget& window);
