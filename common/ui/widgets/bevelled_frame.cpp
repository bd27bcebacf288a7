/*
 * Builds a sunken square frame of fixed size around a plot view.
 */
#include "common/ui/widgets/bevelled_frame.h"

#include "common/ui/look/zoom.h"
#include "common/ui/widgets/plot_view.h"

BevelledFrame::BevelledFrame(QWidget* parent, QPoint position)
    : QFrame(parent), view_(new PlotView(this)) {
  setFrameStyle(QFrame::Panel | QFrame::Sunken);
  setLineWidth(1);
  setFocusPolicy(Qt::NoFocus);
  setGeometry(position.x(), position.y(), Side, Side);
  // The view is 300 pixels wide: 2 + 300 + 2 fills the side of 304.
  view_->move(ViewOffset, ViewOffset);
  zoom::PlacedByHand(*this);
}
