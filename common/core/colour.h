#pragma once

#include <cstdint>

// A colour value laid out as 0x00BBGGRR: red in the lowest byte.
using Colour = std::uint32_t;

namespace colours {
inline constexpr Colour Black = 0x000000;
inline constexpr Colour Red = 0x0000FF;
inline constexpr Colour Green = 0x008000;
inline constexpr Colour Navy = 0x800000;
inline constexpr Colour White = 0xFFFFFF;
}  // namespace colours
