#pragma once

#include <string>
#include <vector>

#include "common/core/param_field.h"
#include "common/core/report_lines.h"

class QLineEdit;

// A one-line edit seen as the demos' text field (UTF-8 on the demo side).
class LineEditText final : public TextField {
 public:
  explicit LineEditText(QLineEdit& edit) : edit_(edit) {}
  std::string Text() const override;
  void SetText(const std::string& text) override;

 private:
  QLineEdit& edit_;
};

class QPlainTextEdit;

// A memo seen as the demos' report: remove all lines, append one line.
class MemoLines final : public ReportLines {
 public:
  explicit MemoLines(QPlainTextEdit& memo) : memo_(memo) {}
  void Clear() override;
  void Append(const std::string& line) override;
  // The lines the memo shows; none when it is empty.
  std::vector<std::string> Lines() const;

 private:
  QPlainTextEdit& memo_;
};

// The fields' notices: a modal box with the message, no icon and one OK
// button; returns when the user has closed it.
class NoticeBox final : public NoticeSink {
 public:
  void ShowNotice(const std::string& message) override;
};
