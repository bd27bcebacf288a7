#include "common/core/number_text.h"

#include <algorithm>
#include <array>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <system_error>

// All conversions here are locale-independent on purpose: the window layer's
// toolkit calls setlocale, and strtod or printf would then follow the user's
// LC_NUMERIC instead of the separator the program hands us.

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

int HexDigitValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

std::size_t SkipBlanks(std::string_view text, std::size_t pos) {
  while (pos < text.size() && text[pos] == ' ') ++pos;
  return pos;
}

// Hexadecimal digits to the end of the text; the bit pattern of up to
// FFFFFFFF, taken as two's complement.
std::optional<std::int32_t> ParseHexDigits(std::string_view digits) {
  if (digits.empty()) return std::nullopt;
  std::uint64_t value = 0;
  for (const char c : digits) {
    const int digit = HexDigitValue(c);
    if (digit < 0) return std::nullopt;
    value = value * 16 + static_cast<std::uint64_t>(digit);
    if (value > 0xFFFFFFFFu) return std::nullopt;  // leading zeros never get here
  }
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(value));
}

std::optional<std::int32_t> ParseDecimalDigits(std::string_view digits, bool negative) {
  if (digits.empty()) return std::nullopt;
  const std::int64_t limit = negative ? 2147483648LL : 2147483647LL;
  std::int64_t value = 0;
  for (const char c : digits) {
    if (!IsDigit(c)) return std::nullopt;
    value = value * 10 + (c - '0');
    if (value > limit) return std::nullopt;  // stops before the sum can grow
  }
  return static_cast<std::int32_t>(negative ? -value : value);
}

// Exponent digits saturate here: far beyond any decimal exponent that can
// still change the outcome, far below the range of the 64-bit sums below.
constexpr std::int64_t kExponentCap = 1'000'000'000;

// A real text split into its parts once its syntax has been checked.
struct RealParts {
  bool negative = false;
  std::string_view intDigits;
  std::string_view fracDigits;
  std::int64_t exponent = 0;  // saturated to +-kExponentCap
};

// Leading blanks; an optional sign; digits with at most one separator among
// or after them (".5" and "5." both count, a separator alone does not); an
// optional exponent letter with an optional sign and at least one digit;
// trailing blanks. A sign or separator with no digit, an exponent with no
// digit ("1e", "1e+") and an exponent with no number before it ("e5") fail.
std::optional<RealParts> SplitReal(std::string_view text, char separator) {
  RealParts parts;
  std::size_t pos = SkipBlanks(text, 0);
  if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
    parts.negative = text[pos] == '-';
    ++pos;
  }
  std::size_t start = pos;
  while (pos < text.size() && IsDigit(text[pos])) ++pos;
  parts.intDigits = text.substr(start, pos - start);
  if (pos < text.size() && text[pos] == separator) {
    ++pos;
    start = pos;
    while (pos < text.size() && IsDigit(text[pos])) ++pos;
    parts.fracDigits = text.substr(start, pos - start);
  }
  if (parts.intDigits.empty() && parts.fracDigits.empty()) return std::nullopt;

  if (pos < text.size() && (text[pos] == 'e' || text[pos] == 'E')) {
    ++pos;
    bool negativeExponent = false;
    if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
      negativeExponent = text[pos] == '-';
      ++pos;
    }
    if (pos >= text.size() || !IsDigit(text[pos])) return std::nullopt;
    std::int64_t exponent = 0;
    while (pos < text.size() && IsDigit(text[pos])) {
      if (exponent < kExponentCap) exponent = exponent * 10 + (text[pos] - '0');
      ++pos;
    }
    exponent = std::min(exponent, kExponentCap);
    parts.exponent = negativeExponent ? -exponent : exponent;
  }
  pos = SkipBlanks(text, pos);
  if (pos != text.size()) return std::nullopt;
  return parts;
}

RealParse Zero(bool negative) { return {RealStatus::Ok, negative ? -0.0 : 0.0}; }

}  // namespace

std::optional<std::int32_t> ParseInteger(std::string_view text) {
  const std::size_t pos = SkipBlanks(text, 0);
  const std::string_view rest = text.substr(pos);
  if (rest.empty()) return std::nullopt;
  if (rest[0] == '$' || rest[0] == 'x' || rest[0] == 'X') return ParseHexDigits(rest.substr(1));
  if (rest.size() >= 2 && rest[0] == '0' && (rest[1] == 'x' || rest[1] == 'X')) {
    return ParseHexDigits(rest.substr(2));
  }
  if (rest[0] == '+' || rest[0] == '-') return ParseDecimalDigits(rest.substr(1), rest[0] == '-');
  return ParseDecimalDigits(rest, false);
}

RealParse ParseReal(std::string_view text, char separator) {
  const std::optional<RealParts> parts = SplitReal(text, separator);
  if (!parts) return {RealStatus::NotANumber, 0.0};

  // Significant digits: the digits from the first non-zero one on, with the
  // trailing zeros of the whole digit string dropped. `pointExponent` is the
  // decimal exponent of the first significant digit (d.ddd × 10^pointExponent).
  std::size_t first = parts->intDigits.find_first_not_of('0');
  std::int64_t pointExponent = 0;
  std::string digits;  // the significant digits, normalised for from_chars
  if (first != std::string_view::npos) {
    pointExponent = static_cast<std::int64_t>(parts->intDigits.size() - first) - 1;
    digits.append(parts->intDigits.substr(first));
    digits.append(parts->fracDigits);
  } else {
    first = parts->fracDigits.find_first_not_of('0');
    if (first == std::string_view::npos) return Zero(parts->negative);  // whatever the exponent
    pointExponent = -static_cast<std::int64_t>(first) - 1;
    digits.append(parts->fracDigits.substr(first));
  }
  digits.erase(digits.find_last_not_of('0') + 1);
  const std::int64_t exponent = pointExponent + parts->exponent;

  // Far outside both ranges the answer is known without converting:
  // below 1e-325 every number rounds to zero in a double, and from 1e4933 on
  // nothing fits the extended format.
  if (exponent < -326) return Zero(parts->negative);
  if (exponent > 4933) return {RealStatus::NotANumber, 0.0};

  std::string normal;
  normal.reserve(digits.size() + 16);
  if (parts->negative) normal.push_back('-');
  normal.push_back(digits[0]);
  if (digits.size() > 1) {
    normal.push_back('.');
    normal.append(digits, 1);
  }
  normal.push_back('e');
  std::array<char, 24> exponentText{};
  const auto written =
      std::to_chars(exponentText.data(), exponentText.data() + exponentText.size(), exponent);
  normal.append(exponentText.data(), written.ptr);

  const char* begin = normal.data();
  const char* end = normal.data() + normal.size();
  double value = 0.0;
  const auto asDouble = std::from_chars(begin, end, value);
  if (asDouble.ec == std::errc()) return {RealStatus::Ok, value};
  // Out of range with a negative exponent: too close to zero for a double.
  if (exponent < 0) return Zero(parts->negative);

  // Beyond the double range: the extended format decides between a number
  // that fails on storing and one that is no number at all.
  long double wide = 0.0L;
  const auto asWide = std::from_chars(begin, end, wide);
  if (asWide.ec != std::errc() || std::fabs(wide) >= LDBL_MAX) {
    return {RealStatus::NotANumber, 0.0};
  }
  return {RealStatus::Overflow, 0.0};
}

std::string FormatInteger(std::int32_t value) {
  std::array<char, 16> buffer{};
  const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
  return std::string(buffer.data(), result.ptr);
}

namespace {

// Never reached by the demos; keeps a bad value visible instead of crashing.
std::string NonFiniteText(double value) {
  if (std::isnan(value)) return "NAN";
  return value < 0 ? "-INF" : "INF";
}

void SubstituteSeparator(std::string& text, char separator) {
  std::replace(text.begin(), text.end(), '.', separator);
}

}  // namespace

// The %.15g rule: plain notation while the decimal exponent lies in -5 < e < 15,
// scientific ("1e-05", "1.5e+20") otherwise. Negative zero prints as "-0".
std::string FormatReal(double value, char separator) {
  if (!std::isfinite(value)) return NonFiniteText(value);
  std::array<char, 32> buffer{};
  const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                    std::chars_format::general, 15);
  std::string text(buffer.data(), result.ptr);
  SubstituteSeparator(text, separator);
  return text;
}

// As "%*.*f" in the C locale: a value that rounds to zero keeps its minus
// sign ("-0.000"), like printf.
std::string FormatFixed(double value, int width, int decimals, char separator) {
  decimals = std::clamp(decimals, 0, 100);
  std::string text;
  if (std::isfinite(value)) {
    // The largest double has 309 integer digits.
    std::array<char, 320 + 100> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                      std::chars_format::fixed, decimals);
    text.assign(buffer.data(), result.ptr);
    SubstituteSeparator(text, separator);
  } else {
    text = NonFiniteText(value);
  }
  if (static_cast<int>(text.size()) < width) text.insert(0, width - text.size(), ' ');
  return text;
}
