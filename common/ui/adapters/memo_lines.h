#pragma once

#include <string>

#include "common/core/report_lines.h"

class QPlainTextEdit;

// A memo seen as the demos' report: remove all lines, append one line.
class MemoLines final : public ReportLines {
 public:
  explicit MemoLines(QPlainTextEdit& memo) : memo_(memo) {}
  void Clear() override;
  void Append(const std::string& line) override;

 private:
  QPlainTextEdit& memo_;
};
