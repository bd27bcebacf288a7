#include "competitive/core/competitive_figures.h"

#include "common/core/figure_text.h"

std::string CompetitiveFigures::PrototypeLabel(std::int32_t index) {
  return "Prototyp " + FigureCount(index + 1);
}

void CompetitiveFigures::Figures(FigureSink& sink) const {
  const PrototypeCounts& counts = demo_.Counts;
  std::int64_t samples = 0;
  for (const std::int64_t wins : counts.wins) samples += wins;
  sink.Figure(DistanceLabel,
              samples > 0 ? FigureReal(counts.squaredDistanceSum / static_cast<double>(samples), 4) +
                                " (" + FigureCountOf(samples, "próbka", "próbki", "próbek") + ")"
                          : NoFigure);
  for (std::int32_t i = 0; i < demo_.ClassCount && i < PrototypeLayer::MaxPrototypes; ++i) {
    const std::string wins = counts.runSinceReset ? FigureCount(counts.wins[i]) : NoFigure;
    const std::string value =
        "x = " + FigureReal(demo_.Wx[i], 3) + "; y = " + FigureReal(demo_.Wy[i], 3) + "; wygrane: " + wins;
    // The safe look's map repeats colours, so each prototype shows its own.
    if (i < demo_.SafeColoured) {
      sink.SwatchFigure(PrototypeLabel(i), demo_.SafeMapColours[i], value);
    } else {
      sink.Figure(PrototypeLabel(i), value);
    }
  }
}
