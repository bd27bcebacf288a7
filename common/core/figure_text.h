#pragma once

#include <cstdint>
#include <string>

#include "common/core/separator_char.h"

// Numbers as the explanations window shows them: reals with the given
// (regional) decimal separator, counts in plain decimals, shares in per cent.
//
// A real has `decimals` places and a true minus sign (U+2212): "−0,250".
// A number those places would show with fewer than two significant digits
// gets three instead ("0,000196" rather than "0,000"), and one below a
// millionth a power of ten ("1,96·10⁻⁷"); zero stays "0,000".
std::string FigureReal(double value, int decimals, SeparatorChar separator);
std::string FigureCount(std::int64_t count);
// "87,3 % (315 z 361)"; `whole` must be positive.
std::string FigureShare(std::int64_t part, std::int64_t whole, SeparatorChar separator);
// What a figure shows while there is nothing to count yet.
inline constexpr const char* NoFigure = "—";
// The minus sign of every figure and equation.
inline constexpr const char* FigureMinus = "−";
// "1 krok", "2 kroki", "5 kroków": the count with the Polish plural form
// its number takes (few: ending in 2 to 4, but not 12 to 14).
std::string FigureCountOf(std::int64_t count, const char* one, const char* few, const char* many);
