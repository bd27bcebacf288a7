#pragma once

#include <cstdint>

// The window "Objaśnienia" beside a program's window, in pixels.
namespace layout::explanations {

inline constexpr std::int32_t Width = 440;
inline constexpr std::int32_t Height = 560;
// Between the two windows' frames.
inline constexpr std::int32_t Gap = 8;
// The smallest frame still worth reading beside the main window: where the
// full one does not fit there, it narrows or lowers down to this. Narrow
// enough for the room beside a centred 625-pixel main window on a
// 1280-pixel desktop, less a frame's undrawn borders.
inline constexpr std::int32_t SmallestWidth = 280;
inline constexpr std::int32_t SmallestHeight = 300;

}  // namespace layout::explanations
