/*
 * Turns a number into a white box with black digits, set pixel by pixel. The digit count gives the
 * width, the box is shifted into the area, and the digits are then drawn over the white from fixed
 * bit patterns. Placement is computed apart from drawing, so a caller can learn the box without a
 * panel.
 */
#include "common/core/number_plate.h"

#include <algorithm>
#include <array>

#include "common/core/colour.h"

namespace {

// Each digit as five rows of three bits, the leftmost pixel the highest bit.
constexpr std::array<std::array<std::uint8_t, DigitHeight>, 10> Glyphs{{
    {0b111, 0b101, 0b101, 0b101, 0b111},  // 0
    {0b010, 0b110, 0b010, 0b010, 0b111},  // 1
    {0b111, 0b001, 0b111, 0b100, 0b111},  // 2
    {0b111, 0b001, 0b011, 0b001, 0b111},  // 3
    {0b101, 0b101, 0b111, 0b001, 0b001},  // 4
    {0b111, 0b100, 0b111, 0b001, 0b111},  // 5
    {0b111, 0b100, 0b111, 0b101, 0b111},  // 6
    {0b111, 0b001, 0b010, 0b010, 0b010},  // 7
    {0b111, 0b101, 0b111, 0b101, 0b111},  // 8
    {0b111, 0b101, 0b111, 0b001, 0b111},  // 9
}};

std::int32_t DigitCount(std::int32_t number) {
  std::int32_t count = 1;
  // Zero skips the loop and still counts as one digit.
  for (; number >= 10; number /= 10) ++count;
  return count;
}

// Where a plate of `length` starts that is centred on `centre`, kept within `area`.
std::int32_t PlateStart(std::int32_t centre, std::int32_t length, NumberPlateArea area) {
  const std::int32_t start = centre - length / 2;
  // The inner max keeps the upper bound from falling below the lower one, which std::clamp
  // forbids; a plate longer than the area starts at its first pixel.
  return std::clamp(start, area.first, std::max(area.first, area.last + 1 - length));
}

}  // namespace

std::int32_t NumberPlateWidth(std::int32_t number) {
  // Each digit brings one blank column and one more closes the plate: 42 takes 2 * 4 + 1 = 9.
  return DigitCount(number) * (DigitWidth + 1) + 1;
}

bool DigitInk(std::int32_t digit, std::int32_t x, std::int32_t y) {
  return ((Glyphs[static_cast<std::size_t>(digit)][static_cast<std::size_t>(y)] >>
           (DigitWidth - 1 - x)) &
          1) != 0;
}

NumberPlateBox PlaceNumberPlate(std::int32_t cx, std::int32_t cy, std::int32_t number,
                                NumberPlateArea area) {
  const std::int32_t width = NumberPlateWidth(number);
  return {PlateStart(cx, width, area), PlateStart(cy, NumberPlateHeight, area), width,
          NumberPlateHeight};
}

void DrawNumberPlate(PlotPanel& panel, std::int32_t cx, std::int32_t cy, std::int32_t number,
                     NumberPlateArea area) {
  const std::int32_t digits = DigitCount(number);
  const NumberPlateBox box = PlaceNumberPlate(cx, cy, number, area);
  const std::int32_t left = box.left;
  const std::int32_t top = box.top;
  for (std::int32_t y = 0; y < box.height; ++y) {
    for (std::int32_t x = 0; x < box.width; ++x) panel.SetPixel(left + x, top + y, colours::White);
  }
  std::int32_t rest = number;
  // Digits come off the low end, so drawing runs right to left: for 42, the 2 goes at left + 5,
  // then the 4 at left + 1.
  for (std::int32_t d = digits - 1; d >= 0; --d, rest /= 10) {
    const std::int32_t digitLeft = left + 1 + d * (DigitWidth + 1);
    for (std::int32_t y = 0; y < DigitHeight; ++y) {
      for (std::int32_t x = 0; x < DigitWidth; ++x) {
        if (DigitInk(rest % 10, x, y)) panel.SetPixel(digitLeft + x, top + 1 + y, colours::Black);
      }
    }
  }
}
