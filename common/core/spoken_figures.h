#pragma once

#include <string>

// A demo's figures in words, for a screen reader: one Polish sentence per
// plot that says what it shows now, and one that sums up the result of the
// last action. Plain text, computed from the figures on request; asking for
// it changes neither the state nor any picture.
class SpokenFigures {
 public:
  // Plots are counted from 0, left to right.
  virtual std::string PlotDescription(int plot) const = 0;
  virtual std::string Result() const = 0;

 protected:
  ~SpokenFigures() = default;
};
