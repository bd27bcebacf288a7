/*
 * Draws the hidden neurons' lines over the map view and offers the menu item that switches them.
 * Paint works the lines out afresh from the run's network, so nothing has to be told when the
 * weights change. The item's toggle sets the overlay's flag and then asks the map to repaint,
 * since the flag alone redraws nothing.
 */
#include "multilayer/ui/hidden_neurons.h"

#include <QAction>
#include <QMenu>
#include <QPainter>
#include <QPen>

#include "common/ui/widgets/plot_view.h"
#include "multilayer/core/backprop_run.h"
#include "multilayer/core/hidden_lines.h"

namespace wendor {

namespace {
constexpr double LineWidth = 2.0;
constexpr double OutlineWidth = 4.0;  // a white pixel either side, over the map's colours

// Red is in the lowest byte: 0x0000FF gives QColor(255, 0, 0).
QColor FromColour(Colour c) { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }
}  // namespace

void HiddenNeuronLinesOverlay::Paint(QPainter& painter) const {
  if (!shown_) return;
  const std::vector<HiddenLine> lines = HiddenNeuronLines(run_.Network());
  painter.setRenderHint(QPainter::Antialiasing, true);
  // Every outline first, so that no line's outline covers another line.
  painter.setPen(QPen(Qt::white, OutlineWidth, Qt::SolidLine, Qt::FlatCap));
  for (const HiddenLine& line : lines) painter.drawLine(QLineF(line.x0, line.y0, line.x1, line.y1));
  for (const HiddenLine& line : lines) {
    painter.setPen(QPen(FromColour(line.colour), LineWidth, Qt::SolidLine, Qt::FlatCap));
    painter.drawLine(QLineF(line.x0, line.y0, line.x1, line.y1));
  }
}

void OfferHiddenNeurons(QWidget& form, PlotView& map, HiddenNeuronLinesOverlay& overlay) {
  map.AddOverlay(overlay);
  auto* item = new QAction(QString::fromUtf8(HiddenNeuronLinesOverlay::MenuText), &form);
  item->setObjectName(QStringLiteral("hiddenNeurons"));
  item->setCheckable(true);
  item->setChecked(overlay.Shown());
  // Holds `map` and `overlay` by reference until `form` or the item goes, so both must live that
  // long.
  QObject::connect(item, &QAction::toggled, &form, [&map, &overlay](bool on) {
    overlay.SetShown(on);
    map.update();
  });
  // A menu made after this call does not get the item.
  for (QMenu* menu : form.findChildren<QMenu*>(QStringLiteral("plotMenu"))) menu->addAction(item);
}

}  // namespace wendor
