// Fuzzes the reading of parameter fields against an oracle built separately
// from the field syntax: a regular expression decides whether a text is a
// number, and the C library (strtoll/strtoull, strtod_l/strtold_l in the "C"
// locale) computes its value. The first input byte picks the decimal
// separator (',' or an odd byte: a comma, else a full stop), the rest is the
// field's text.

#include <cerrno>
#include <cfloat>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <locale.h>
#include <optional>
#include <regex>
#include <string>

#include "common/core/decimal_separator.h"
#include "common/core/fp_error.h"
#include "common/core/number_text.h"
#include "common/core/param_field.h"
#include "common/core/testing/fakes.h"

namespace {

constexpr std::int32_t kIntegerFallback = 4242;
constexpr double kRealFallback = 0.375;
const std::string kFallbackText = "fallback";

void Check(bool condition) {
  if (!condition) __builtin_trap();
}

locale_t CLocale() {
  static const locale_t locale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(0));
  return locale;
}

// ---------------------------------------------------------- integer oracle

std::optional<std::int32_t> IntegerOracle(const std::string& text) {
  static const std::regex decimal(" *([+-]?)([0-9]+)");
  static const std::regex hex(" *(?:\\$|0[xX]|[xX])([0-9A-Fa-f]+)");
  std::smatch match;
  if (std::regex_match(text, match, decimal)) {
    const std::string digits = match[2].str();
    errno = 0;
    // Base 10 on the digits alone: the sign is applied after the range check.
    const unsigned long long magnitude = std::strtoull(digits.c_str(), nullptr, 10);
    if (errno == ERANGE) return std::nullopt;
    const bool negative = match[1].str() == "-";
    if (negative) {
      if (magnitude > 2147483648ULL) return std::nullopt;
      return static_cast<std::int32_t>(-static_cast<long long>(magnitude));
    }
    if (magnitude > 2147483647ULL) return std::nullopt;
    return static_cast<std::int32_t>(magnitude);
  }
  if (std::regex_match(text, match, hex)) {
    const std::string digits = match[1].str();
    errno = 0;
    const unsigned long long pattern = std::strtoull(digits.c_str(), nullptr, 16);
    if (errno == ERANGE || pattern > 0xFFFFFFFFULL) return std::nullopt;
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(pattern));
  }
  return std::nullopt;
}

// ------------------------------------------------------------- real oracle

std::string RegexEscaped(char c) {
  if (std::strchr("\\^$.|?*+()[]{}-/", c) != nullptr) return std::string("\\") + c;
  return std::string(1, c);
}

const std::regex& RealRegex(char separator) {
  static const auto build = [](char sep) {
    const std::string s = RegexEscaped(sep);
    return std::regex(" *([+-]?(?:[0-9]+(?:" + s + "[0-9]*)?|" + s +
                      "[0-9]+)(?:[eE][+-]?[0-9]+)?) *");
  };
  static const std::regex fullStop = build('.');
  static const std::regex comma = build(',');
  return separator == '.' ? fullStop : comma;
}

// strtod_l rounds the decimal straight to the nearest double (no double
// rounding through long double), and strtold_l decides the extended range:
// a number whose nearest extended value is LDBL_MAX or infinite is none.
RealParse RealOracle(const std::string& text, char separator) {
  std::smatch match;
  if (!std::regex_match(text, match, RealRegex(separator))) return {RealStatus::NotANumber, 0.0};
  std::string normal = match[1].str();
  for (char& c : normal) {
    if (c == separator) c = '.';
  }
  errno = 0;
  char* end = nullptr;
  const double value = strtod_l(normal.c_str(), &end, CLocale());
  Check(end == normal.c_str() + normal.size());
  if (std::isfinite(value)) return {RealStatus::Ok, value};
  const long double wide = strtold_l(normal.c_str(), &end, CLocale());
  if (!std::isfinite(wide) || std::fabs(wide) >= LDBL_MAX) return {RealStatus::NotANumber, 0.0};
  return {RealStatus::Overflow, 0.0};
}

bool SameDouble(double a, double b) {
  // Equal, and a zero keeps its sign ("-0", "-1e-400").
  return a == b && std::signbit(a) == std::signbit(b);
}

// -------------------------------------------------------------- the checks

void CheckInteger(const std::string& text) {
  const std::optional<std::int32_t> expected = IntegerOracle(text);
  Check(ParseInteger(text) == expected);

  FakeField field(text);
  RecordingNotices notices;
  const std::int32_t read = ReadInteger(field, notices, kFallbackText, kIntegerFallback);
  if (expected) {
    Check(read == *expected);
    Check(notices.messages.empty());
    Check(field.writes == 0 && field.Text() == text);
    Check(ParseInteger(FormatInteger(*expected)) == expected);
  } else {
    Check(read == kIntegerFallback);
    Check(notices.messages.size() == 1 && notices.messages[0] == MsgNotInteger);
    Check(field.writes == 1 && field.Text() == kFallbackText);
  }
}

void CheckReal(const std::string& text, char separator) {
  const RealParse expected = RealOracle(text, separator);
  const RealParse parsed = ParseReal(text, separator);
  Check(parsed.status == expected.status);
  if (expected.status == RealStatus::Ok) Check(SameDouble(parsed.value, expected.value));

  SetDecimalSeparator(separator);
  FakeField field(text);
  RecordingNotices notices;
  bool overflow = false;
  double read = 0.0;
  try {
    read = ReadReal(field, notices, kFallbackText, kRealFallback);
  } catch (const FloatingPointError& error) {
    overflow = std::strcmp(error.what(), fp_text::Overflow) == 0;
    Check(overflow);
  }
  switch (expected.status) {
    case RealStatus::Ok:
      Check(!overflow && SameDouble(read, expected.value));
      Check(notices.messages.empty());
      Check(field.writes == 0 && field.Text() == text);
      break;
    case RealStatus::Overflow:
      Check(overflow);
      Check(notices.messages.empty());
      Check(field.writes == 0 && field.Text() == text);
      break;
    case RealStatus::NotANumber:
      Check(!overflow && read == kRealFallback);
      Check(notices.messages.size() == 1 && notices.messages[0] == MsgNotReal);
      Check(field.writes == 1 && field.Text() == kFallbackText);
      break;
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  // A readable corpus starts with '.' or ','; other bytes split by parity.
  const char separator = (data[0] == ',' || (data[0] & 1) != 0) ? ',' : '.';
  const std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
  CheckInteger(text);
  CheckReal(text, separator);
  return 0;
}
