/*
 * Presents the latest learning step as detailed figures, as one spoken sentence and as a mark on
 * the plot. All three start from the demo's optional last sample and handle its absence first,
 * since there is none until a step has been made after a reset.
 */
#include "multilayer/core/backprop_sample_figures.h"

#include <optional>

#include "common/core/figure_text.h"
#include "common/core/to_pixel.h"

namespace {
constexpr int Decimals = 3;
constexpr double PixelsPerUnit = 35.0;  // the left plot's scale

// The exact comparison works because NewSample returns exactly 1.0 or 0.0.
const char* ClassName(double target) { return target == 1.0 ? "w kole" : "poza kołem"; }
}  // namespace

void BackpropSampleFigures::Details(FigureSink& sink) const {
  const std::optional<BackpropSample>& last = demo_.LastSample();
  if (!last) {
    // Every label is still sent, so the sink gets the same four entries with or without a sample.
    for (const char* label : {InputLabel, OutputLabel, TargetLabel, ErrorLabel})
      sink.Figure(label, NoFigure);
    return;
  }
  const SeparatorChar separator = separator_;
  sink.Figure(InputLabel, "x₁ = " + FigureReal(last->x1, Decimals, separator) +
                              "; x₂ = " + FigureReal(last->x2, Decimals, separator));
  sink.Figure(OutputLabel, FigureReal(last->output, Decimals, separator));
  sink.Figure(TargetLabel,
              FigureReal(last->target, 0, separator) + " (" + ClassName(last->target) + ")");
  // The sign shows the direction: target 1 and output 0.8 give 0.2, target 0 and the same output
  // give -0.8.
  sink.Figure(ErrorLabel, FigureReal(last->target - last->output, Decimals, separator));
}

std::string BackpropSampleFigures::SpokenSample() const {
  const std::optional<BackpropSample>& last = demo_.LastSample();
  if (!last) return "Brak próbki.";
  return std::string("Próbka ") + ClassName(last->target) + ", wyjście " +
         FigureReal(last->output, 2, separator_) + ", błąd " +
         FigureReal(last->target - last->output, 2, separator_) + ".";
}

void BackpropSampleFigures::Marks(MarkSink& sink) const {
  const std::optional<BackpropSample>& last = demo_.LastSample();
  if (!last) return;
  // An input of 2 becomes 70 pixels, an offset from the plot's centre as in DrawCross; nothing is
  // marked unless both coordinates fit.
  const std::optional<std::int32_t> x = ToPixelIfFits(PixelsPerUnit, last->x1);
  const std::optional<std::int32_t> y = ToPixelIfFits(PixelsPerUnit, last->x2);
  if (x && y) sink.Mark(*x, *y);
}
