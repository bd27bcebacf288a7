#pragma once

#include <string>
#include <string_view>

// Locale-free conversions between doubles and text, the same in every build:
// the native one and the WebAssembly one, whose C++ library has no
// floating-point to_chars/from_chars. Built on fast_float and fmt (header
// only), which give correctly rounded results on every target.

enum class DoubleRange {
  InRange,   // value holds the nearest double
  TooLarge,  // beyond the double range: value is infinite
  TooSmall,  // not zero, yet too close to zero for a double: value is zero
};

struct DoubleRead {
  DoubleRange range;
  double value;
};

// `text` is a plain decimal number "[-]d.ddd…e±x" and nothing else.
DoubleRead ReadDouble(std::string_view text);

// Whether the number in `text` (as for ReadDouble) has a finite nearest
// value in the extended format, whose magnitudes reach about 1.19e4932.
bool FitsExtended(std::string_view text);

// The shortest text that reads back as the same double, fixed or scientific,
// whichever is shorter (fixed on a tie): what std::to_chars(value) writes.
std::string ShortestText(double value);

// As printf's "%.*g" in the C locale.
std::string GeneralText(double value, int precision);

// As printf's "%.*f" in the C locale.
std::string FixedText(double value, int decimals);

// As printf's "%.*e" in the C locale.
std::string ScientificText(double value, int decimals);
