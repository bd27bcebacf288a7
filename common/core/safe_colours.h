#pragma once

#include <array>

#include "common/core/colour.h"

// The colour-safe look, for students with a colour-vision deficiency: the
// Okabe-Ito colours, chosen to stay apart for protanopes, deuteranopes and
// tritanopes alike. Values are 0x00BBGGRR, like every raster colour.
namespace safe_colours {
inline constexpr Colour Orange = 0x009FE6;         // #E69F00
inline constexpr Colour SkyBlue = 0xE9B456;        // #56B4E9
inline constexpr Colour BluishGreen = 0x739E00;    // #009E73
inline constexpr Colour Yellow = 0x42E4F0;         // #F0E442
inline constexpr Colour Blue = 0xB27200;           // #0072B2
inline constexpr Colour Vermillion = 0x005ED5;     // #D55E00
inline constexpr Colour ReddishPurple = 0xA779CC;  // #CC79A7

// The two classes: both dark enough to stand out on the white plot, and
// far apart in lightness as well as in hue.
inline constexpr Colour ClassA = Blue;
inline constexpr Colour ClassB = Vermillion;

// The Voronoi map's cell colours: every pair of them stays apart under each
// of the three dichromacies. Black and white are left to the number plates.
inline constexpr std::array<Colour, 7> MapColours{Blue,    Orange,     BluishGreen, ReddishPurple,
                                                  SkyBlue, Vermillion, Yellow};
}  // namespace safe_colours
