#pragma once

#include <cstdint>
#include <string>

// Numbers as the explanations window shows them: reals with the regional
// decimal separator, counts in plain decimals, shares in per cent.
std::string FigureReal(double value, int decimals);
std::string FigureCount(std::int64_t count);
// "87,3 % (315 z 361)"; `whole` must be positive.
std::string FigureShare(std::int64_t part, std::int64_t whole);
// What a figure shows while there is nothing to count yet.
inline constexpr const char* NoFigure = "—";
// "1 krok", "2 kroki", "5 kroków": the count with the Polish plural form
// its number takes (few: ending in 2 to 4, but not 12 to 14).
std::string FigureCountOf(std::int64_t count, const char* one, const char* few, const char* many);
