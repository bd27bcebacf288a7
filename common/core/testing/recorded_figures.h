#pragma once

#include <string>
#include <utility>
#include <vector>

#include "common/core/learning_figures.h"

// The figures a demo hands out, in order, with a look-up by label.
class RecordedFigures final : public FigureSink {
 public:
  RecordedFigures() = default;
  explicit RecordedFigures(const LearningFigures& figures) { figures.Figures(*this); }

  void Figure(std::string_view label, std::string_view value) override {
    lines.emplace_back(std::string(label), std::string(value));
  }
  void SwatchFigure(std::string_view label, Colour swatch, std::string_view value) override {
    swatches.emplace_back(std::string(label), swatch);
    Figure(label, value);
  }
  // The value under `label`; "(none)" when no figure has that label.
  std::string operator[](std::string_view label) const {
    for (const auto& [name, value] : lines)
      if (name == label) return value;
    return "(none)";
  }

  std::vector<std::pair<std::string, std::string>> lines;
  // The labels that came with a swatch, and its colour.
  std::vector<std::pair<std::string, Colour>> swatches;
};
