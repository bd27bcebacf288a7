/*
 * Puts the trainer's weights and counts into Polish text, as labelled figures for a sink and as
 * whole sentences. Nothing is cached: each request reads the weights, counts and separator afresh.
 * The runSinceReset flag separates the state just after a reset from the one with results to tell,
 * and LineEquation gives the line the same form everywhere.
 */
#include "perceptron/core/perceptron_figures.h"

#include <cmath>

#include "common/core/figure_text.h"

namespace {
constexpr int Decimals = 3;

// " + 0,456·x₁" or " − 0,456·x₁": the sign between the terms, not in the number.
std::string Term(double weight, const char* input, SeparatorChar separator) {
  // Zero, negative zero included, takes the plus, because -0.0 < 0.0 is false.
  return (weight < 0.0 ? std::string(" ") + FigureMinus + " " : std::string(" + ")) +
         FigureReal(std::fabs(weight), Decimals, separator) + "·" + input;
}
}  // namespace

std::string PerceptronFigures::LineEquation(double w0, double w1, double w2,
                                            SeparatorChar separator) {
  // The first term has no operator before it, so w0 keeps its sign inside the number.
  return FigureReal(w0, Decimals, separator) + Term(w1, "x₁", separator) +
         Term(w2, "x₂", separator) + " = 0";
}

void PerceptronFigures::Figures(FigureSink& sink) const {
  const std::array<double, 3>& w = demo_.w();
  sink.Figure(LineLabel, LineEquation(w[0], w[1], w[2], separator_));
  const PerceptronCounts& counts = demo_.Counts();
  sink.Figure(SamplesLabel, FigureCount(counts.samplesSinceReset));
  // Without the flag a fresh reset would read "0 z 0", as if an empty run had taken place.
  sink.Figure(WrongLabel, counts.runSinceReset ? FigureCount(counts.runWrong) + " z " +
                                                     FigureCount(counts.runSamples)
                                               : NoFigure);
}

// The plot index is ignored: every index gets the same description.
std::string PerceptronFigures::PlotDescription(int) const {
  const PerceptronCounts& counts = demo_.Counts();
  // A reset clears the plot; the first run draws the first line.
  if (!counts.runSinceReset)
    return "Wykres pusty: po inicjalizacji nie ma jeszcze próbek ani prostej decyzyjnej.";
  const std::array<double, 3>& w = demo_.w();
  // Polish needs three noun forms: 1 próbka, 2 próbki, 5 próbek.
  return FigureCountOf(counts.samplesSinceReset, "próbka", "próbki", "próbek") +
         " od inicjalizacji i ostatnia prosta decyzyjna " +
         LineEquation(w[0], w[1], w[2], separator_) + ".";
}

std::string PerceptronFigures::Result() const {
  const PerceptronCounts& counts = demo_.Counts();
  const std::array<double, 3>& w = demo_.w();
  const std::string line = LineEquation(w[0], w[1], w[2], separator_);
  if (!counts.runSinceReset) return "Inicjalizacja: nowe wagi " + line + ", wykres pusty.";
  // After "z" the noun is in the genitive, so only 1 is special: "z 1 próbki", but "z 2 próbek"
  // and "z 11 próbek".
  return "Trening: błędnie sklasyfikowane " + FigureCount(counts.runWrong) + " z " +
         FigureCount(counts.runSamples) + (counts.runSamples == 1 ? " próbki" : " próbek") +
         ", prosta decyzyjna " + line + ".";
}
