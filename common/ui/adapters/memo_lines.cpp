/*
 * Writes UTF-8 report lines into a memo that must outlive the adapter.
 */
#include "common/ui/adapters/memo_lines.h"

#include <QPlainTextEdit>

void MemoLines::Clear() { memo_.clear(); }

void MemoLines::Append(const std::string& line) {
  memo_.appendPlainText(QString::fromStdString(line));
}
