#pragma once

#include <QLineF>
#include <QList>

#include "common/ui/widgets/plot_overlay.h"

class BackpropRun;
class PlotView;
class QWidget;

namespace wendor {

// The hidden neurons' switching lines over the decision map, as the network
// stands at each paint: they follow every action and every refresh of a long
// run. Off until chosen; the map's raster never gets them.
class HiddenNeuronLinesOverlay final : public PlotOverlay {
 public:
  static constexpr const char* MenuText = "Neurony ukryte";

  explicit HiddenNeuronLinesOverlay(const BackpropRun& run) : run_(run) {}

  void Paint(QPainter& painter) const override;
  void SetShown(bool shown) { shown_ = shown; }
  bool Shown() const { return shown_; }

 private:
  const BackpropRun& run_;
  bool shown_ = false;
};

// Puts `overlay` over `map` and adds its checkable item, unchecked, to every
// plot menu of `form` offered so far: one item, so that every menu shows the
// same choice.
void OfferHiddenNeurons(QWidget& form, PlotView& map, HiddenNeuronLinesOverlay& overlay);

}  // namespace wendor
