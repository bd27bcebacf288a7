#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "common/core/separator_char.h"

// The integer syntax of the fields: leading blanks, then a signed decimal
// number or a hexadecimal one ("$", "0x", "0X", "x", "X" prefix, no sign,
// up to FFFFFFFF taken as two's complement), and nothing after it.
std::optional<std::int32_t> ParseInteger(std::string_view text);

enum class RealStatus {
  Ok,          // value holds the number, rounded to the nearest double
  NotANumber,  // a conversion failure: the field's message and fallback
  Overflow,    // converts, but lies beyond the double range
};

struct RealParse {
  RealStatus status;
  double value;
};

// The real syntax of the fields, with `separator` as the decimal separator.
RealParse ParseReal(std::string_view text, SeparatorChar separator);

// Decimal, "-" for negatives, no grouping: the same as "%d".
std::string FormatInteger(std::int32_t value);

// General format: 15 significant digits, trailing zeros removed, the
// separator only when a fraction remains. 0.1 gives "0" + separator + "1".
std::string FormatReal(double value, SeparatorChar separator);

// Fixed point with `decimals` digits, right-aligned in at least `width`
// characters: FormatFixed(0.1, 6, 3, '.') is " 0.100", like "%6.3f".
std::string FormatFixed(double value, int width, int decimals, SeparatorChar separator);
