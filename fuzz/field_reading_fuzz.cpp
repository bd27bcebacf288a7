// Fuzzes the reading of parameter fields against an oracle built separately
// from the field syntax: a POSIX regular expression decides whether a text is
// a number, and the C library (strtoull, strtod_l/strtold_l in the "C"
// locale) computes its value and decides the edge of the extended range.
//
// The first input byte picks the decimal separator and whether the text is
// stretched: '.' and ',' stand for themselves (a readable corpus); any other
// byte picks one of four separators by its low two bits, and with its top
// bit set the next two bytes stretch the text (see Stretched), so that texts
// of over 64 KB are tried without libFuzzer having to grow them. The rest
// is the field's text.

#include <locale.h>
#include <regex.h>
#include <cerrno>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "common/core/fp_error.h"
#include "common/core/number_text.h"
#include "common/core/param_field.h"
#include "common/core/separator_char.h"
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

// A POSIX extended expression, matched as a whole against a text that may
// hold any byte (a NUL included, so the length is passed, not a C string).
class WholeMatch {
 public:
  explicit WholeMatch(const std::string& pattern) {
    Check(regcomp(&regex_, ("^(" + pattern + ")$").c_str(), REG_EXTENDED | REG_NOSUB) == 0);
  }
  WholeMatch(const WholeMatch&) = delete;
  WholeMatch& operator=(const WholeMatch&) = delete;
  ~WholeMatch() { regfree(&regex_); }

  bool Matches(std::string_view text) const {
    regmatch_t range[1];
    range[0].rm_so = 0;
    range[0].rm_eo = static_cast<regoff_t>(text.size());
    return regexec(&regex_, text.data(), 1, range, REG_STARTEND) == 0;
  }

 private:
  regex_t regex_{};
};

std::string_view WithoutBlanks(std::string_view text) {
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') + 1 - first);
}

// ---------------------------------------------------------- integer oracle

std::optional<std::int32_t> IntegerOracle(const std::string& text) {
  static const WholeMatch decimal(" *[+-]?[0-9]+");
  static const WholeMatch hex(" *(\\$|0[xX]|[xX])[0-9A-Fa-f]+");
  const std::string_view number = WithoutBlanks(text);
  if (decimal.Matches(text)) {
    const bool negative = number[0] == '-';
    const std::string digits(number.substr(number[0] == '+' || number[0] == '-' ? 1 : 0));
    errno = 0;
    // Base 10 on the digits alone: the sign is applied after the range check.
    const unsigned long long magnitude = std::strtoull(digits.c_str(), nullptr, 10);
    if (errno == ERANGE) return std::nullopt;
    if (negative) {
      if (magnitude > 2147483648ULL) return std::nullopt;
      return static_cast<std::int32_t>(-static_cast<long long>(magnitude));
    }
    if (magnitude > 2147483647ULL) return std::nullopt;
    return static_cast<std::int32_t>(magnitude);
  }
  if (hex.Matches(text)) {
    const std::size_t prefix = number[0] == '0' ? 2 : 1;
    const std::string digits(number.substr(prefix));
    errno = 0;
    const unsigned long long pattern = std::strtoull(digits.c_str(), nullptr, 16);
    if (errno == ERANGE || pattern > 0xFFFFFFFFULL) return std::nullopt;
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(pattern));
  }
  return std::nullopt;
}

// ------------------------------------------------------------- real oracle

// The separators tried: two of one byte, U+066B (two bytes, as the Persian
// settings give it) and U+2396 (three bytes).
const std::string kSeparators[] = {".", ",", "\xD9\xAB", "\xE2\x8E\x96"};

std::string RegexEscaped(const std::string& separator) {
  if (separator == ".") return "\\.";
  return separator;  // ',' and the bytes of the others are plain characters
}

const WholeMatch& RealRegex(std::size_t separatorIndex) {
  static const auto build = [](const std::string& separator) {
    const std::string s = RegexEscaped(separator);
    return std::make_unique<WholeMatch>(" *[+-]?[0-9]+(" + s + "[0-9]*)?([eE][+-]?[0-9]+)? *");
  };
  static const std::unique_ptr<WholeMatch> regexes[] = {
      build(kSeparators[0]), build(kSeparators[1]), build(kSeparators[2]), build(kSeparators[3])};
  return *regexes[separatorIndex];
}

// strtod_l rounds the decimal straight to the nearest double (no double
// rounding through long double). strtold_l alone decides the extended range:
// a number it overflows (HUGE_VALL with ERANGE) is no number, any other one
// beyond the double range converts and then overflows on storing.
RealParse RealOracle(const std::string& text, std::size_t separatorIndex) {
  if (!RealRegex(separatorIndex).Matches(text)) return {RealStatus::NotANumber, 0.0};
  const std::string& separator = kSeparators[separatorIndex];
  std::string normal(WithoutBlanks(text));
  const std::size_t at = normal.find(separator);
  if (at != std::string::npos) normal.replace(at, separator.size(), ".");
  errno = 0;
  char* end = nullptr;
  const double value = strtod_l(normal.c_str(), &end, CLocale());
  Check(end == normal.c_str() + normal.size());
  if (std::isfinite(value)) return {RealStatus::Ok, value};
  errno = 0;
  const long double wide = strtold_l(normal.c_str(), &end, CLocale());
  Check(end == normal.c_str() + normal.size());
  if (errno == ERANGE && std::fabs(wide) == HUGE_VALL) return {RealStatus::NotANumber, 0.0};
  Check(std::isfinite(wide));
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

void CheckReal(const std::string& text, std::size_t separatorIndex) {
  const SeparatorChar separator = *SeparatorChar::FromUtf8(kSeparators[separatorIndex]);
  const RealParse expected = RealOracle(text, separatorIndex);
  const RealParse parsed = ParseReal(text, separator);
  Check(parsed.status == expected.status);
  if (expected.status == RealStatus::Ok) Check(SameDouble(parsed.value, expected.value));

  FakeField field(text);
  RecordingNotices notices;
  bool overflow = false;
  double read = 0.0;
  try {
    read = ReadReal(field, notices, separator, kFallbackText, kRealFallback);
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

// Repeats the character at a chosen place of the text: blanks or zeros
// before a number, digits inside it, blanks after it. The two bytes give
// the place (modulo the text's length) and the count, 1 to 64 KB: past the
// 32 K and 64 K marks where a cut or a 16-bit length would show.
std::string Stretched(std::string_view text, std::uint8_t place, std::uint8_t count) {
  std::string result(text);
  if (result.empty()) return result;
  const std::size_t at = place % result.size();
  result.insert(at, (1 + (count & 0x3Fu)) * std::size_t{1024}, result[at]);
  return result;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const std::uint8_t control = data[0];
  std::string_view rest(reinterpret_cast<const char*>(data) + 1, size - 1);
  std::size_t separatorIndex = control & 3u;
  std::string text;
  if (control == '.' || control == ',') {
    separatorIndex = control == '.' ? 0 : 1;
    text = rest;
  } else if ((control & 0x80u) != 0 && rest.size() >= 2) {
    text = Stretched(rest.substr(2), static_cast<std::uint8_t>(rest[0]),
                     static_cast<std::uint8_t>(rest[1]));
  } else {
    text = rest;
  }
  CheckInteger(text);
  CheckReal(text, separatorIndex);
  return 0;
}
