#pragma once

#include <string>
#include <utility>
#include <vector>

#include "common/core/learning_figures.h"
#include "common/core/param_field.h"
#include "common/core/report_lines.h"

// The page's side of the core's small interfaces: plain holders that the
// page reads and writes between two actions. A notice cannot wait for OK
// inside a run here, so the notices of one action are kept in their order
// and the page shows them one after the other once the action is over.

class FieldText final : public TextField {
 public:
  std::string Text() const override { return text_; }
  void SetText(const std::string& text) override { text_ = text; }

 private:
  std::string text_;
};

class NoticeList final : public NoticeSink {
 public:
  void ShowNotice(const std::string& message) override { notices_.push_back(message); }
  std::vector<std::string> Take() { return std::exchange(notices_, {}); }

 private:
  std::vector<std::string> notices_;
};

class ReportText final : public ReportLines {
 public:
  void Clear() override { lines_.clear(); }
  void Append(const std::string& line) override { lines_.push_back(line); }
  const std::vector<std::string>& Lines() const { return lines_; }

 private:
  std::vector<std::string> lines_;
};

// One figure as the page shows it; swatch is 0x00BBGGRR, or -1 for none.
struct FigureLine {
  std::string label;
  std::string value;
  int swatch = -1;
};

class FigureList final : public FigureSink {
 public:
  void Figure(std::string_view label, std::string_view value) override {
    lines.push_back({std::string(label), std::string(value), -1});
  }
  void SwatchFigure(std::string_view label, Colour swatch, std::string_view value) override {
    lines.push_back({std::string(label), std::string(value), static_cast<int>(swatch & 0xFFFFFF)});
  }

  std::vector<FigureLine> lines;
};
