#pragma once

#include <QPlainTextEdit>

// A plain-text memo that shows when it has the keyboard focus: its frame
// turns to the highlight colour, as a field's does, and only then; without
// the focus it looks exactly as a plain memo.
class ReportMemo final : public QPlainTextEdit {
 public:
  explicit ReportMemo(QWidget* parent = nullptr);

 protected:
  bool event(QEvent* event) override;
};
