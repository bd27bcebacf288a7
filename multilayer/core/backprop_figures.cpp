/*
 * Turns the run's counters into text in three forms: labelled figures sent to a sink, a sentence
 * about one plot, and a summary of the last run. Each call fetches the demo's counts anew and
 * changes nothing in them. A negative map count stands for no map painted, and must be tested
 * before the count is shown.
 */
#include "multilayer/core/backprop_figures.h"

#include "common/core/figure_text.h"

void BackpropFigures::Figures(FigureSink& sink) const {
  const BackpropCounts& counts = demo_.Counts();
  sink.Figure(StepsLabel, FigureCount(counts.stepsSinceReset));
  const std::int64_t steps = counts.runSteps;
  // Every run makes at least one step; a run that failed before its first
  // has none to average.
  sink.Figure(ErrorLabel,
              counts.runSinceReset && steps > 0
                  ? FigureReal(counts.squaredErrorSum / static_cast<double>(steps), 4, separator_) +
                        " (" + FigureCountOf(steps, "krok", "kroki", "kroków") + ")"
                  : NoFigure);
  // Zero is a real result, a map with no cell agreeing, so only a negative count gives no figure.
  sink.Figure(MapLabel, counts.mapAgreeing < 0
                            ? NoFigure
                            : FigureShare(counts.mapAgreeing, DecisionGrid::MapCells, separator_));
}

namespace {
// "mapa: 325 z 361 pól zgodnych z kołem".
std::string MapAgreement(std::int32_t agreeing) {
  return "mapa: " + FigureCount(agreeing) + " z " + FigureCount(DecisionGrid::MapCells) +
         " pól zgodnych z kołem";
}
}  // namespace

std::string BackpropFigures::PlotDescription(int plot) const {
  const BackpropCounts& counts = demo_.Counts();
  // Any index but 1 falls through to the samples' description.
  if (plot == 1)
    return counts.mapAgreeing < 0
               ? "Mapa decyzyjna jeszcze nie narysowana."
               : "Mapa decyzyjna sieci, " + MapAgreement(counts.mapAgreeing) + " o promieniu 2.";
  if (counts.stepsSinceReset == 0) return "Wykres pusty: po inicjalizacji nie ma jeszcze próbek.";
  return "Próbki uczące od inicjalizacji: " +
         FigureCountOf(counts.stepsSinceReset, "krok", "kroki", "kroków") + " nauki.";
}

std::string BackpropFigures::Result() const {
  const BackpropCounts& counts = demo_.Counts();
  const std::string total = "licznik iteracji " + FigureCount(demo_.IterTotal());
  if (!counts.runSinceReset) return "Inicjalizacja: nowe wagi, " + total + ", wykresy puste.";
  std::string result = "Trening: " + total;
  const std::int64_t steps = counts.runSteps;
  // The step count is the divisor, so a run without steps leaves the mean out; a sum of 10 over 40
  // steps gives 0.25.
  if (steps > 0)
    result += ", średni błąd kwadratowy " +
              FigureReal(counts.squaredErrorSum / static_cast<double>(steps), 4, separator_);
  if (counts.mapAgreeing >= 0) result += ", " + MapAgreement(counts.mapAgreeing);
  return result + ".";
}
