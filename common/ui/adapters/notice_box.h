#pragma once

#include <string>

#include "common/core/param_field.h"

// The fields' notices: a modal box with the message, no icon and one OK
// button; returns when the user has closed it.
class NoticeBox final : public NoticeSink {
 public:
  void ShowNotice(const std::string& message) override;
};
