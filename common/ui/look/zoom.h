#pragma once

#include <QFont>
#include <QMargins>
#include <QObject>
#include <QRect>
#include <QSize>
#include <optional>

class QWidget;

// A whole-number zoom of every window the program shows, for a projector:
// each control's place and size, each font's size, the bevels, the button
// pictures and the plots grow by the factor, pictures and plots without
// smoothing, so a plot pixel becomes an exact block. The sizes a window had
// before its first zoom are kept, and factor 1 gives them back exactly.
// Until the factor first leaves 1 nothing is looked at or changed.
namespace zoom {
inline constexpr int Largest = 8;

// Scales `window` and everything in it to `factor`, by the sizes it had
// when it was first scaled.
void Scale(QWidget& window, int factor);

// The children of `widget` stand where its code put them, not where a
// layout does: a zoom moves and sizes them.
void PlacedByHand(QWidget& widget);
}  // namespace zoom

// The zoom in force for every window of the program, held by its main
// window: a program's windows follow it while it lives, and a new main
// window starts at 1.
class WindowZoom final : public QObject {
 public:
  WindowZoom() = default;
  // Gives the hints their own font back.
  ~WindowZoom() override;

  // 1 until SetFactor changes it.
  int Factor() const { return factor_; }
  // Scales every window of the program to `factor` (1 to zoom::Largest),
  // and from then on each window as it is first shown or shown again.
  void SetFactor(int factor);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  int factor_ = 1;
  bool watching_ = false;
  std::optional<QFont> baseHintFont_;  // the hints' font before the first zoom
};

// The largest factor, from 1 to `largest`, at which a window of
// `clientSize` with its `frame` round it fits in `desktop`; 1 when none does.
int LargestFittingZoom(QSize clientSize, QMargins frame, QSize desktop, int largest);

// `frame` moved the least distance that puts it inside `desktop`; one too
// large for it keeps its left or top edge at the desktop's.
QRect KeptWithin(QRect frame, QRect desktop);
