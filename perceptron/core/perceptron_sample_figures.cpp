/*
 * Describes the latest sample in three ways: labelled figures, a sentence, and a marker position
 * on the plot. Each starts from the trainer's LastSample, which is empty after a reset, and
 * handles that case its own way: placeholders, a fixed sentence, or no mark.
 */
#include "perceptron/core/perceptron_sample_figures.h"

#include <optional>

#include "common/core/figure_text.h"
#include "common/core/to_pixel.h"

namespace {
constexpr int Decimals = 3;
// Must equal the scale the trainer draws with, or the mark would miss the sample's drawn marker.
constexpr double PixelsPerUnit = 300.0;  // the plot's scale

// "+0,250" or "−0,250": a change always shows its sign.
std::string Signed(double value, SeparatorChar separator) {
  const std::string number = FigureReal(value, Decimals, separator);
  // Negative numbers already carry their minus; a change of exactly 0 stays unsigned.
  return value > 0.0 ? "+" + number : number;
}
}  // namespace

void PerceptronSampleFigures::Details(FigureSink& sink) const {
  const std::optional<PerceptronStep>& last = demo_.LastSample();
  if (!last) {
    for (const char* label : {InputLabel, AnswerLabel, ChangeLabel}) sink.Figure(label, NoFigure);
    return;
  }
  const SeparatorChar separator = separator_;
  // The std::string comes first so that + appends the class letter; on a bare literal it would
  // move the pointer instead.
  sink.Figure(InputLabel, std::string("klasa ") + last->classLabel +
                              ", x₁ = " + FigureReal(last->x1, Decimals, separator) +
                              "; x₂ = " + FigureReal(last->x2, Decimals, separator));
  sink.Figure(AnswerLabel, std::string(1, last->answer) + (last->right ? " — dobrze" : " — błąd"));
  // A right answer makes target minus output 0, so no weight moves. A wrong one moves each weight
  // by ±2·eta·x: with eta 0.1, class A answered as B and x₁ = -0.25, Δteta is +0.2 and Δw₁ is
  // -0.05.
  sink.Figure(ChangeLabel,
              last->right ? std::string("bez zmiany")
                          : "Δteta " + Signed(last->after[0] - last->before[0], separator) +
                                "; Δw₁ " + Signed(last->after[1] - last->before[1], separator) +
                                "; Δw₂ " + Signed(last->after[2] - last->before[2], separator));
}

std::string PerceptronSampleFigures::SpokenSample() const {
  const std::optional<PerceptronStep>& last = demo_.LastSample();
  if (!last) return "Brak próbki.";
  return std::string("Próbka klasy ") + last->classLabel + ", odpowiedź " + last->answer +
         (last->right ? ": dobrze, wagi bez zmiany." : ": błąd, wagi poprawione.");
}

void PerceptronSampleFigures::Marks(MarkSink& sink) const {
  const std::optional<PerceptronStep>& last = demo_.LastSample();
  if (!last) return;
  const std::optional<std::int32_t> x = ToPixelIfFits(PixelsPerUnit, last->x1);
  const std::optional<std::int32_t> y = ToPixelIfFits(PixelsPerUnit, last->x2);
  // Both coordinates must fit a 32-bit pixel, otherwise no mark is sent.
  if (x && y) sink.Mark(*x, *y);
}
