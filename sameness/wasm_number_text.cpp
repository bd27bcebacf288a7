// A stand-in for number_text.cpp in the WebAssembly check only: this
// Emscripten's C++ library has no floating-point from_chars or to_chars.
// The check compares weights and rasters, never these texts, and feeds the
// fields plain C-locale numbers, which the C library reads the same way.
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "common/core/number_text.h"

std::optional<std::int32_t> ParseInteger(std::string_view text) {
  const std::string s(text);
  char* end = nullptr;
  errno = 0;
  const long value = std::strtol(s.c_str(), &end, 10);
  if (s.empty() || *end != '\0' || errno != 0 || value < INT32_MIN || value > INT32_MAX) {
    return std::nullopt;
  }
  return static_cast<std::int32_t>(value);
}

RealParse ParseReal(std::string_view text, SeparatorChar) {
  const std::string s(text);
  char* end = nullptr;
  const double value = std::strtod(s.c_str(), &end);
  if (s.empty() || *end != '\0') return {RealStatus::NotANumber, 0.0};
  if (std::isinf(value)) return {RealStatus::Overflow, 0.0};
  return {RealStatus::Ok, value};
}

std::string FormatInteger(std::int32_t value) { return std::to_string(value); }

std::string FormatReal(double value, SeparatorChar) {
  char buffer[40];
  std::snprintf(buffer, sizeof buffer, "%.17g", value);
  return buffer;
}

std::string FormatFixed(double value, int width, int decimals, SeparatorChar) {
  char buffer[400];
  std::snprintf(buffer, sizeof buffer, "%*.*f", width, decimals, value);
  return buffer;
}
