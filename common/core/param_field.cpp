#include "common/core/param_field.h"

#include <optional>

#include "common/core/fp_error.h"
#include "common/core/number_text.h"

namespace {

// The fallback path of both readings: the message first, and only once the
// user has closed it does the field get its fallback text.
void FallBack(TextField& field, NoticeSink& notices, std::string_view message,
              std::string_view fallbackText) {
  notices.ShowNotice(std::string(message));
  field.SetText(std::string(fallbackText));
}

}  // namespace

std::int32_t ReadInteger(TextField& field, NoticeSink& notices, std::string_view fallbackText,
                         std::int32_t fallbackValue) {
  const std::optional<std::int32_t> value = ParseInteger(field.Text());
  if (value) return *value;
  FallBack(field, notices, MsgNotInteger, fallbackText);
  return fallbackValue;
}

double ReadReal(TextField& field, NoticeSink& notices, SeparatorChar separator,
                std::string_view fallbackText, double fallbackValue) {
  const RealParse parsed = ParseReal(field.Text(), separator);
  switch (parsed.status) {
    case RealStatus::Ok: return parsed.value;
    case RealStatus::Overflow:
      // The text is a number; storing it is what fails, so the field stays.
      throw FloatingPointError(fp_text::Overflow);
    case RealStatus::NotANumber: break;
  }
  FallBack(field, notices, MsgNotReal, fallbackText);
  return fallbackValue;
}

void SetFieldText(TextField& field, std::string_view text) { field.SetText(std::string(text)); }
