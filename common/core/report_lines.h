#pragma once

#include <string>

// The lines of a text report (Tarsil's memo).
class ReportLines {
 public:
  virtual ~ReportLines() = default;
  virtual void Clear() = 0;
  virtual void Append(const std::string& line) = 0;
};
