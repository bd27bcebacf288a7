#include "common/core/number_chars.h"

#include <cmath>
#include <cstdlib>

#define FMT_HEADER_ONLY
// No locale-aware formats are used; without this fmt brings the library's
// locales (some 130 KB of the web edition's module) along.
#define FMT_STATIC_THOUSANDS_SEPARATOR ','
#include <fast_float/fast_float.h>
#include <fmt/format.h>

#ifndef __EMSCRIPTEN__
#include <charconv>
#endif

DoubleRead ReadDouble(std::string_view text) {
  double value = 0.0;
  fast_float::from_chars(text.data(), text.data() + text.size(), value);
  if (std::isinf(value)) return {DoubleRange::TooLarge, value};
  // The text holds a non-zero digit by contract, so a zero is an underflow.
  if (value == 0.0 && text.find_first_of("123456789") < text.find_first_of("eE")) {
    return {DoubleRange::TooSmall, value};
  }
  return {DoubleRange::InRange, value};
}

bool FitsExtended(std::string_view text) {
#ifdef __EMSCRIPTEN__
  // There long double is IEEE quadruple, whose exponent range is the x87
  // extended format's; musl's strtold knows no locale but C's.
  const std::string copy(text);
  char* end = nullptr;
  const long double wide = std::strtold(copy.c_str(), &end);
  return std::isfinite(wide);
#else
  long double wide = 0.0L;
  const auto result = std::from_chars(text.data(), text.data() + text.size(), wide);
  return result.ec == std::errc();
#endif
}

namespace {

// The shortest round-trip digits of a finite, non-zero |value| and the
// decimal exponent of the first: d.ddd × 10^exponent.
struct ShortestDigits {
  std::string digits;
  int exponent = 0;
};

ShortestDigits DigitsOf(double magnitude) {
  // fmt's "{}" writes the shortest digits, in one notation or the other.
  const std::string text = fmt::format("{}", magnitude);
  const std::size_t e = text.find('e');
  const std::string mantissa = text.substr(0, e);
  ShortestDigits out;
  int pointAt = static_cast<int>(mantissa.find('.'));
  if (pointAt < 0) pointAt = static_cast<int>(mantissa.size());
  std::string all;
  for (const char c : mantissa) {
    if (c != '.') all.push_back(c);
  }
  const std::size_t first = all.find_first_not_of('0');
  const std::size_t last = all.find_last_not_of('0');
  out.digits = all.substr(first, last - first + 1);
  out.exponent = pointAt - 1 - static_cast<int>(first);
  if (e != std::string::npos) out.exponent += std::atoi(text.c_str() + e + 1);
  return out;
}

}  // namespace

std::string ShortestText(double value) {
  if (!std::isfinite(value)) return fmt::format("{}", value);
  if (value == 0.0) return std::signbit(value) ? "-0" : "0";
  const std::string sign = std::signbit(value) ? "-" : "";
  const ShortestDigits d = DigitsOf(std::fabs(value));
  const int count = static_cast<int>(d.digits.size());

  std::string scientific = sign + d.digits.substr(0, 1);
  if (count > 1) scientific.append(".").append(d.digits, 1);
  scientific += fmt::format("e{}{:02d}", d.exponent < 0 ? '-' : '+', std::abs(d.exponent));

  std::string fixed;
  if (d.exponent >= count - 1) {
    // A whole number: its exact digits are as short as any, and exact.
    fixed = fmt::format("{:.0f}", value);
  } else if (d.exponent >= 0) {
    const auto intDigits = static_cast<std::size_t>(d.exponent) + 1;
    fixed = sign + d.digits.substr(0, intDigits) + "." + d.digits.substr(intDigits);
  } else {
    fixed = sign + "0." + std::string(static_cast<std::size_t>(-d.exponent - 1), '0') + d.digits;
  }
  return fixed.size() <= scientific.size() ? fixed : scientific;
}

std::string GeneralText(double value, int precision) {
  return fmt::format("{:.{}g}", value, precision);
}

std::string FixedText(double value, int decimals) {
  return fmt::format("{:.{}f}", value, decimals);
}

std::string ScientificText(double value, int decimals) {
  return fmt::format("{:.{}e}", value, decimals);
}
