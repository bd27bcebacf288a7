/*
 * Reports the latest training sample in three forms: labelled details, a spoken sentence and marks
 * for the plot. Each first asks the layer for its last winner, an index from 0 that is negative
 * while there is no sample, and only then uses it on the position arrays.
 */
#include "competitive/core/competitive_sample_figures.h"

#include <optional>

#include "common/core/figure_text.h"
#include "common/core/to_pixel.h"

namespace {
constexpr int Decimals = 4;

std::string Point(double x, double y, SeparatorChar separator) {
  std::string text = "(";
  text.append(FigureReal(x, Decimals, separator))
      .append("; ")
      .append(FigureReal(y, Decimals, separator))
      .append(")");
  return text;
}

// Both coordinates must convert to pixels, otherwise the point gets no mark at all.
void MarkAt(MarkSink& sink, double x, double y) {
  const std::optional<std::int32_t> px = ToPixelIfFits(PrototypeLayer::PixelsPerUnit, x);
  const std::optional<std::int32_t> py = ToPixelIfFits(PrototypeLayer::PixelsPerUnit, y);
  if (px && py) sink.Mark(*px, *py);
}
}  // namespace

void CompetitiveSampleFigures::Details(FigureSink& sink) const {
  const PrototypeLayer& layer = demo_.Layer();
  const std::int32_t winner = layer.LastWinner();
  if (winner < 0) {
    // The same three labels go out without a sample, so the sink receives the same set of figures
    // either way.
    for (const char* label : {SampleLabel, WinnerLabel, MoveLabel}) sink.Figure(label, NoFigure);
    return;
  }
  const SeparatorChar separator = separator_;
  sink.Figure(SampleLabel, Point(layer.Px(), layer.Py(), separator));
  // The distance was measured before the winner moved, so it belongs to the start of the move
  // shown next, not to its end.
  sink.Figure(WinnerLabel, "prototyp " + FigureCount(winner + 1) + ", kwadrat odległości " +
                               FigureReal(layer.WinnerDistance(), Decimals, separator));
  // Training stores the winner's old position just before it updates Wx and Wy, so the arrays
  // already hold the end of the move.
  sink.Figure(MoveLabel, Point(layer.WinnerFromX(), layer.WinnerFromY(), separator) + " → " +
                             Point(layer.Wx()[static_cast<std::size_t>(winner)],
                                   layer.Wy()[static_cast<std::size_t>(winner)], separator));
}

std::string CompetitiveSampleFigures::SpokenSample() const {
  const std::int32_t winner = demo_.Layer().LastWinner();
  if (winner < 0) return "Brak próbki.";
  return "Próbkę wygrał prototyp " + FigureCount(winner + 1) + " i przesunął się w jej stronę.";
}

void CompetitiveSampleFigures::Marks(MarkSink& sink) const {
  const PrototypeLayer& layer = demo_.Layer();
  const std::int32_t winner = layer.LastWinner();
  if (winner < 0) return;
  MarkAt(sink, layer.Px(), layer.Py());
  MarkAt(sink, layer.Wx()[static_cast<std::size_t>(winner)],
         layer.Wy()[static_cast<std::size_t>(winner)]);
}
