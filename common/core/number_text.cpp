#include "common/core/number_text.h"

#include "common/core/number_chars.h"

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

// Leading blanks; an optional sign; one or more digits with at most one
// separator among or after them ("5." counts, ".5" and a separator alone do
// not); an optional exponent letter with an optional sign and at least one
// digit; trailing blanks. A sign with no digit, an exponent with no digit
// ("1e", "1e+") and an exponent with no number before it ("e5") fail.
std::optional<RealParts> SplitReal(std::string_view text, std::string_view separator) {
  RealParts parts;
  std::size_t pos = SkipBlanks(text, 0);
  if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
    parts.negative = text[pos] == '-';
    ++pos;
  }
  std::size_t start = pos;
  while (pos < text.size() && IsDigit(text[pos])) ++pos;
  parts.intDigits = text.substr(start, pos - start);
  if (parts.intDigits.empty()) return std::nullopt;
  if (text.substr(pos).starts_with(separator)) {
    pos += separator.size();
    start = pos;
    while (pos < text.size() && IsDigit(text[pos])) ++pos;
    parts.fracDigits = text.substr(start, pos - start);
  }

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

std::string_view WithoutTrailingZeros(std::string_view digits) {
  const std::size_t last = digits.find_last_not_of('0');
  return last == std::string_view::npos ? std::string_view() : digits.substr(0, last + 1);
}

// Significant digits handed to the conversion. Every rounding boundary that
// can decide a result has fewer: at most 767 for a double, and at the top of
// the extended range (where only overflow is decided) integers of 4933
// digits. A longer digit string is cut here and marked by one more digit 1:
// its trailing zeros are gone, so something non-zero lies past the cut, and
// the cut text rounds exactly as the whole one does. So a text of any length
// converts with a bounded copy.
constexpr std::size_t kKeptDigits = 5000;

// The significant digits of a real text as one normalised text for
// from_chars: [-]d.ddd…e±x, at most kKeptDigits + 1 digits.
class NormalText {
 public:
  NormalText(bool negative, std::string_view lead, std::string_view tail, std::int64_t exponent) {
    if (negative) Put('-');
    Put(lead[0]);
    Put('.');
    std::size_t kept = 1;
    for (const std::string_view piece : {lead.substr(1), tail}) {
      const std::size_t take = std::min(piece.size(), kKeptDigits - kept);
      for (std::size_t i = 0; i < take; ++i) Put(piece[i]);
      kept += take;
      if (take < piece.size()) {
        Put('1');
        break;
      }
    }
    Put('e');
    const auto written = std::to_chars(text_.data() + size_, text_.data() + text_.size(), exponent);
    size_ = static_cast<std::size_t>(written.ptr - text_.data());
  }
  std::string_view Text() const { return {text_.data(), size_}; }

 private:
  void Put(char c) { text_[size_++] = c; }

  // Sign, point, the digits, the mark, "e" and a 64-bit exponent.
  std::array<char, kKeptDigits + 32> text_{};
  std::size_t size_ = 0;
};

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

RealParse ParseReal(std::string_view text, SeparatorChar separator) {
  const std::optional<RealParts> parts = SplitReal(text, separator.Text());
  if (!parts) return {RealStatus::NotANumber, 0.0};

  // The significant digits, from the first non-zero one to the last, as two
  // pieces of the text (no copy). `pointExponent` is the decimal exponent of
  // the first of them (d.ddd × 10^pointExponent).
  std::string_view lead;
  std::string_view tail;
  std::int64_t pointExponent = 0;
  const std::size_t firstInt = parts->intDigits.find_first_not_of('0');
  if (firstInt != std::string_view::npos) {
    lead = parts->intDigits.substr(firstInt);
    tail = parts->fracDigits;
    pointExponent = static_cast<std::int64_t>(lead.size()) - 1;
  } else {
    const std::size_t firstFrac = parts->fracDigits.find_first_not_of('0');
    if (firstFrac == std::string_view::npos) return Zero(parts->negative);  // whatever the exponent
    lead = parts->fracDigits.substr(firstFrac);
    pointExponent = -static_cast<std::int64_t>(firstFrac) - 1;
  }
  tail = WithoutTrailingZeros(tail);
  if (tail.empty()) lead = WithoutTrailingZeros(lead);
  const std::int64_t exponent = pointExponent + parts->exponent;

  // Far outside both ranges the answer is known without converting:
  // below 1e-325 every number rounds to zero in a double, and from 1e4933 on
  // nothing fits the extended format.
  if (exponent < -326) return Zero(parts->negative);
  if (exponent > 4933) return {RealStatus::NotANumber, 0.0};

  const NormalText normal(parts->negative, lead, tail, exponent);
  const DoubleRead asDouble = ReadDouble(normal.Text());
  if (asDouble.range == DoubleRange::InRange) return {RealStatus::Ok, asDouble.value};
  // Too close to zero for a double.
  if (asDouble.range == DoubleRange::TooSmall) return Zero(parts->negative);

  // Beyond the double range: the extended format decides between a number
  // that fails on storing and one that is no number at all (its nearest
  // extended value would be infinite).
  if (!FitsExtended(normal.Text())) return {RealStatus::NotANumber, 0.0};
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

// The C-locale texts below hold a full stop only as the decimal point.
std::string WithSeparator(std::string_view text, SeparatorChar separator) {
  std::string result;
  result.reserve(text.size() + separator.Text().size());
  for (const char c : text) {
    if (c == '.') {
      result.append(separator.Text());
    } else {
      result.push_back(c);
    }
  }
  return result;
}

// Characters, not bytes: a separator such as U+066B is one character of
// two bytes, and the report's columns count characters.
std::size_t CharacterCount(std::string_view text) {
  return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char c) {
    return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  }));
}

}  // namespace

// The %.15g rule: plain notation while the decimal exponent lies in -5 < e < 15,
// scientific ("1e-05", "1.5e+20") otherwise. Negative zero prints as "-0".
std::string FormatReal(double value, SeparatorChar separator) {
  if (!std::isfinite(value)) return NonFiniteText(value);
  return WithSeparator(GeneralText(value, 15), separator);
}

// As "%*.*f" in the C locale: a value that rounds to zero keeps its minus
// sign ("-0.000"), like printf.
std::string FormatFixed(double value, int width, int decimals, SeparatorChar separator) {
  decimals = std::clamp(decimals, 0, 100);
  std::string text;
  if (std::isfinite(value)) {
    text = WithSeparator(FixedText(value, decimals), separator);
  } else {
    text = NonFiniteText(value);
  }
  const std::size_t length = CharacterCount(text);
  if (width > 0 && length < static_cast<std::size_t>(width)) {
    text.insert(0, static_cast<std::size_t>(width) - length, ' ');
  }
  return text;
}
