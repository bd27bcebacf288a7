#pragma once

#include <cstdint>

// Takes the marks of one panel, one point at a time, in the panel's pixels.
class MarkSink {
 public:
  virtual void Mark(std::int32_t x, std::int32_t y) = 0;

 protected:
  ~MarkSink() = default;
};

// Where a demo's moving parts stand now, in the pixels of one of its panels,
// for the window to mark over the panel's picture while a long run goes on.
// The picture itself stays as the run draws it; asking changes nothing and
// allocates nothing.
class PlotMarks {
 public:
  virtual void Marks(MarkSink& sink) const = 0;

 protected:
  ~PlotMarks() = default;
};
