#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "common/core/separator_char.h"

// A one-line text field as the demos see it.
class TextField {
 public:
  virtual ~TextField() = default;
  virtual std::string Text() const = 0;
  virtual void SetText(const std::string& text) = 0;
};

// Shows a modal notice and returns once the user has closed it.
class NoticeSink {
 public:
  virtual ~NoticeSink() = default;
  virtual void ShowNotice(const std::string& message) = 0;
};

inline constexpr std::string_view MsgNotInteger =
    "Wprowadzony ciąg znaków nie jest liczbą typu integer ..";
inline constexpr std::string_view MsgNotReal =
    "Wprowadzony ciąg znaków nie jest liczbą typu float ..";

// Parse or fall back: a text that does not convert shows the field's
// message, puts the fallback text into the field and yields the fallback.
std::int32_t ReadInteger(TextField& field, NoticeSink& notices, std::string_view fallbackText,
                         std::int32_t fallbackValue);

// As ReadInteger, with the given decimal separator. A number beyond the
// double range is no conversion failure: it throws FloatingPointError
// ("Floating point overflow") and leaves the field as it is.
double ReadReal(TextField& field, NoticeSink& notices, SeparatorChar separator,
                std::string_view fallbackText, double fallbackValue);

void SetFieldText(TextField& field, std::string_view text);
