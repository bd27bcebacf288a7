#include "multilayer/core/backprop_figures.h"

#include "common/core/figure_text.h"

void BackpropFigures::Figures(FigureSink& sink) const {
  const BackpropCounts& counts = demo_.Counts();
  sink.Figure(StepsLabel, FigureCount(counts.stepsSinceReset));
  const std::int64_t steps = demo_.LastRun().steps;
  // Every run makes at least one step; a run that failed before its first
  // has none to average.
  sink.Figure(ErrorLabel,
              counts.runSinceReset && steps > 0
                  ? FigureReal(counts.squaredErrorSum / static_cast<double>(steps), 4) + " (" +
                        FigureCountOf(steps, "krok", "kroki", "kroków") + ")"
                  : NoFigure);
  sink.Figure(MapLabel,
              counts.mapAgreeing < 0 ? NoFigure : FigureShare(counts.mapAgreeing, MapCells));
}
