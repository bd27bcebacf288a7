/*
 * Turns the layer's positions and run counts into Polish text: labelled figures for a sink, a
 * sentence on what either plot shows, and a sentence on how things stand. Nothing is stored here,
 * so each call reads the demo's layer afresh. The three outputs share one sample total, added up
 * from the wins, and a mean error is given only when that total is positive.
 */
#include "competitive/core/competitive_figures.h"

#include "common/core/figure_text.h"

// Takes an index from 0 and shows a number from 1, so index 0 reads "Prototyp 1".
std::string CompetitiveFigures::PrototypeLabel(std::int32_t index) {
  return "Prototyp " + FigureCount(index + 1);
}

namespace {
// Each sample of a run adds one win to one prototype, so the wins add up to the samples made: wins
// of 3, 0 and 5 mean 8 samples. BeginRun zeroes them, which confines the total to the last run. It
// can be 0, so callers test it before they divide.
std::int64_t RunSamples(const PrototypeCounts& counts) {
  std::int64_t samples = 0;
  for (const std::int64_t wins : counts.wins) samples += wins;
  return samples;
}

// "0,0123 (2010 próbek)"; `samples` must be positive.
std::string MeanDistance(const PrototypeCounts& counts, std::int64_t samples,
                         SeparatorChar separator) {
  return FigureReal(counts.squaredDistanceSum / static_cast<double>(samples), 4, separator) + " (" +
         FigureCountOf(samples, "próbka", "próbki", "próbek") + ")";
}
}  // namespace

void CompetitiveFigures::Figures(FigureSink& sink) const {
  const PrototypeCounts& counts = demo_.Layer().Counts();
  const std::int64_t samples = RunSamples(counts);
  sink.Figure(DistanceLabel, samples > 0 ? MeanDistance(counts, samples, separator_) : NoFigure);
  for (std::int32_t i = 0; i < demo_.Layer().ClassCount() && i < PrototypeLayer::MaxPrototypes;
       ++i) {
    // A prototype that won nothing in a run shows 0, while the placeholder means that there has
    // been no run since the reset.
    const std::string wins = counts.runSinceReset ? FigureCount(counts.wins[i]) : NoFigure;
    const std::string value = "x = " + FigureReal(demo_.Layer().Wx()[i], 3, separator_) +
                              "; y = " + FigureReal(demo_.Layer().Wy()[i], 3, separator_) +
                              "; wygrane: " + wins;
    // The safe look's map repeats colours, so each prototype shows its own.
    if (i < demo_.Layer().SafeColoured()) {
      sink.SwatchFigure(PrototypeLabel(i), demo_.Layer().SafeMapColours()[i], value);
    } else {
      sink.Figure(PrototypeLabel(i), value);
    }
  }
}

std::string CompetitiveFigures::PlotDescription(int plot) const {
  const PrototypeCounts& counts = demo_.Layer().Counts();
  if (plot == 1) {
    if (counts.mapPrototypes == 0) return "Mapa Voronoia jeszcze nie narysowana.";
    return "Mapa Voronoia " + FigureCount(counts.mapPrototypes) +
           " prototypów: każdy kolor to obszar najbliższy jednemu z nich" +
           (counts.mapAfterRun ? "." : ", narysowana przed ostatnim treningiem.");
  }
  // From here on the trails are described. A run that made no samples still passes this test, and
  // its sentence then leaves the error out.
  if (!counts.runSinceReset) return "Wykres pusty: nowe prototypy czekają na pierwszy trening.";
  const std::int64_t samples = RunSamples(counts);
  return "Ślady " + FigureCount(demo_.Layer().ClassCount()) + " prototypów" +
         (samples > 0 ? ", błąd kwantyzacji (średni kwadrat odległości próbek od zwycięzców) " +
                            MeanDistance(counts, samples, separator_)
                      : std::string()) +
         ".";
}

std::string CompetitiveFigures::Result() const {
  const PrototypeCounts& counts = demo_.Layer().Counts();
  // The map is tested first because BeginRun clears mapAfterRun: when the flag is set, the
  // painting came after the last run and is the newer event. A map older than the run falls
  // through to the error.
  if (counts.mapPrototypes > 0 && counts.mapAfterRun)
    return "Mapa Voronoia narysowana: obszary " + FigureCount(counts.mapPrototypes) +
           " prototypów.";
  if (!counts.runSinceReset) return "Inicjalizacja: nowe prototypy, wykresy puste.";
  const std::int64_t samples = RunSamples(counts);
  return "Koniec treningu" +
         (samples > 0 ? ": błąd kwantyzacji (średni kwadrat odległości próbek od zwycięzców) " +
                            MeanDistance(counts, samples, separator_)
                      : std::string()) +
         ".";
}
