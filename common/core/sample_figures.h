#pragma once

#include <string>
#include <string_view>

#include "common/core/learning_figures.h"
#include "common/core/plot_marks.h"

// What the latest sample of a run did, for a window that shows a run one
// sample at a time: its figures, one sentence for a screen reader, and the
// sample's place on the first plot. Read from what the demo stored at that
// sample; asking changes neither the state nor any picture.
class SampleFigures : public PlotMarks {
 public:
  // False until a run has taken a sample since the reset.
  virtual bool HasSample() const = 0;
  virtual void Details(FigureSink& sink) const = 0;
  virtual std::string SpokenSample() const = 0;

 protected:
  ~SampleFigures() = default;
};

// The details as "label: value" lines, as both front ends show them.
inline std::string DetailLines(const SampleFigures& sample) {
  class Lines final : public FigureSink {
   public:
    void Figure(std::string_view label, std::string_view value) override {
      if (!text.empty()) text += '\n';
      text.append(label).append(": ").append(value);
    }
    std::string text;
  };
  Lines lines;
  sample.Details(lines);
  return lines.text;
}
