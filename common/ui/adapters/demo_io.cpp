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

void NoticeBox::ShowNotice(const std::string& message) {
  CentredMessageBox box(QMessageBox::NoIcon, QString::fromStdString(message));
  box.exec();
}
