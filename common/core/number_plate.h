#pragma once

#include <cstdint>

#include "common/core/plot_panel.h"

// A small number drawn by the raster itself: black digits of a 3 x 5 pixel
// font on a white plate one pixel wider all round, so that it reads on any
// colour and its pixels stay exact for the tests.
struct NumberPlateArea {
  std::int32_t first = 0;  // the plate stays within columns and rows first..last
  std::int32_t last = PlotPanel::Size - 1;
};

inline constexpr std::int32_t DigitWidth = 3;
inline constexpr std::int32_t DigitHeight = 5;

// The plate's width for `number` (0 or more): digits one pixel apart, and
// the margin.
std::int32_t NumberPlateWidth(std::int32_t number);
inline constexpr std::int32_t NumberPlateHeight = DigitHeight + 2;

// Whether pixel (x, y) of digit `digit` (0..9) is inked, x in 0..2, y in 0..4.
bool DigitInk(std::int32_t digit, std::int32_t x, std::int32_t y);

// Where the plate of `number` centred on (cx, cy) lies: moved inwards where
// it would leave `area`.
struct NumberPlateBox {
  std::int32_t left = 0;
  std::int32_t top = 0;
  std::int32_t width = 0;
  std::int32_t height = 0;
};
NumberPlateBox PlaceNumberPlate(std::int32_t cx, std::int32_t cy, std::int32_t number,
                                NumberPlateArea area = {});

// Draws `number` (0 or more) on its plate, placed as PlaceNumberPlate says.
void DrawNumberPlate(PlotPanel& panel, std::int32_t cx, std::int32_t cy, std::int32_t number,
                     NumberPlateArea area = {});
