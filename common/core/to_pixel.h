#pragma once

#include <cstdint>
#include <optional>

#include "common/core/extended.h"

// Rounds to the nearest integer, ties to even (2.5 -> 2, 3.5 -> 4).
// Throws FloatingPointError (invalid operation) when the result does not fit
// a signed 32-bit integer or the value is not a number.
std::int32_t RoundToEven(Extended value);

// The pixel rule of every panel: 150 + round(s * u), with the product formed
// in extended precision and rounded once. ToPixel(100, 0.005) is 151.
// Throws FloatingPointError (invalid operation) when the pixel does not fit
// a signed 32-bit coordinate.
std::int32_t ToPixel(double scale, double u);

// The same pixel, or nothing when it does not fit a signed 32-bit coordinate
// (or the product is not a number).
std::optional<std::int32_t> ToPixelIfFits(double scale, double u);
