#pragma once

#include <string_view>

#include "common/core/colour.h"

// Takes a demo's figures one line at a time: what a figure is, and its value
// as the student reads it (numbers with the regional decimal separator).
class FigureSink {
 public:
  virtual void Figure(std::string_view label, std::string_view value) = 0;
  // A figure with the colour that stands for it in a picture, for a sink
  // that can show a swatch; the others show the figure alone.
  virtual void SwatchFigure(std::string_view label, Colour swatch, std::string_view value) {
    (void)swatch;
    Figure(label, value);
  }

 protected:
  ~FigureSink() = default;
};

// The figures behind a demo's pictures: what it has learned and how its last
// run went. Computed on request from counts the demo keeps as it runs;
// asking for them changes neither the state nor any picture.
class LearningFigures {
 public:
  virtual void Figures(FigureSink& sink) const = 0;

 protected:
  ~LearningFigures() = default;
};
