#pragma once

#include <QFrame>

class PlotView;

// A 304 x 304 frame with a lowered one-pixel inner bevel and its plot view
// at 2, 2 inside.
class BevelledFrame final : public QFrame {
 public:
  static constexpr int Side = 304;
  static constexpr int ViewOffset = 2;

  BevelledFrame(QWidget* parent, QPoint position);

  PlotView* View() const { return view_; }

 private:
  PlotView* view_;
};
