/*
 * Converts between the edit's UTF-16 text and the demos' UTF-8 strings.
 */
#include "common/ui/adapters/field_text.h"

#include <QLineEdit>

std::string LineEditText::Text() const { return edit_.text().toStdString(); }

void LineEditText::SetText(const std::string& text) { edit_.setText(QString::fromStdString(text)); }
