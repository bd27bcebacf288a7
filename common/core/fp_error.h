#pragma once

#include <cmath>
#include <stdexcept>

// A floating-point failure (overflow, division by zero, invalid operation).
// The demos raise it where the arithmetic would trap; the window layer's
// general error report shows its text and the program goes on.
class FloatingPointError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

namespace fp_text {
inline constexpr const char* Overflow = "Floating point overflow";
inline constexpr const char* ZeroDivide = "Floating point division by zero";
inline constexpr const char* Invalid = "Invalid floating point operation";
}  // namespace fp_text

// Passes a finite result through; an infinite one is an overflow and a NaN an
// invalid operation.
inline double CheckedResult(double value) {
  if (std::isnan(value)) throw FloatingPointError(fp_text::Invalid);
  if (std::isinf(value)) throw FloatingPointError(fp_text::Overflow);
  return value;
}
