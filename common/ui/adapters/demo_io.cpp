/*
 * Carries text between the demos' UTF-8 strings and Qt's widgets; the edit and the memo are held
 * by reference, so they must outlive their adapters.
 */
#include "common/ui/adapters/demo_io.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QString>

#include "common/ui/messages/message_boxes.h"

std::string LineEditText::Text() const { return edit_.text().toStdString(); }

void LineEditText::SetText(const std::string& text) { edit_.setText(QString::fromStdString(text)); }

void MemoLines::Clear() { memo_.clear(); }

void MemoLines::Append(const std::string& line) {
  memo_.appendPlainText(QString::fromStdString(line));
}

std::vector<std::string> MemoLines::Lines() const {
  const QString text = memo_.toPlainText();
  std::vector<std::string> lines;
  // Splitting an empty text would give one empty line instead of none; "a\n\nb" gives three, the
  // middle one empty.
  if (text.isEmpty()) return lines;
  for (const QString& line : text.split(QLatin1Char('\n'))) lines.push_back(line.toStdString());
  return lines;
}

void NoticeBox::ShowNotice(const std::string& message) {
  CentredMessageBox box(QMessageBox::NoIcon, QString::fromStdString(message));
  box.exec();
}
