#pragma once

#include <string>

#include "common/core/param_field.h"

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
