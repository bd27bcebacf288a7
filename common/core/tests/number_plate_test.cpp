/*
 * Checks the pixels that number plates and square markers leave on a panel. Each test floods the
 * panel with one background colour, draws one shape, then compares a text picture of the
 * surrounding block with the expected one. The picture reaches one pixel past the shape on each
 * side, so drawing outside it also fails.
 */
#include "common/core/number_plate.h"

#include <gtest/gtest.h>

#include <string>

#include "common/core/marker_shapes.h"

namespace {

// Rows of the panel from (left, top), '#' black, '.' white, 'o' anything else.
std::string Rows(const PlotPanel& panel, std::int32_t left, std::int32_t top, std::int32_t width,
                 std::int32_t height) {
  std::string rows;
  for (std::int32_t y = top; y < top + height; ++y) {
    for (std::int32_t x = left; x < left + width; ++x) {
      const Colour c = panel.Pixel(x, y);
      // Background and any wrong colour both come out as 'o', so the picture cannot tell them
      // apart.
      rows += c == colours::Black ? '#' : (c == colours::White ? '.' : 'o');
    }
    rows += '\n';
  }
  return rows;
}

void Fill(PlotPanel& panel, Colour colour) {
  for (std::int32_t y = 0; y < PlotPanel::Size; ++y)
    for (std::int32_t x = 0; x < PlotPanel::Size; ++x) panel.SetPixel(x, y, colour);
}

TEST(NumberPlate, TwoDigitsOnAWhitePlateCentredOnThePoint) {
  PlotPanel panel;
  // The background must be neither black nor white, or untouched pixels would pass for drawn ones.
  Fill(panel, 0x123456);
  DrawNumberPlate(panel, 100, 50, 28);
  // 9 x 7 plate from (96, 47): the centre's column and row sit at half its size.
  EXPECT_EQ(Rows(panel, 95, 46, 11, 9),
            "ooooooooooo\n"
            "o.........o\n"
            "o.###.###.o\n"
            "o...#.#.#.o\n"
            "o.###.###.o\n"
            "o.#...#.#.o\n"
            "o.###.###.o\n"
            "o.........o\n"
            "ooooooooooo\n");
}

TEST(NumberPlate, StaysWithinItsAreaAtTheEdges) {
  PlotPanel panel;
  Fill(panel, 0x123456);
  // Centred on (0, 299), the 5 x 7 plate would start at (-2, 296); both limits are inclusive, so
  // the last row is 290.
  DrawNumberPlate(panel, 0, 299, 5, {10, 290});
  // Pushed in to columns 10..14 and rows 284..290.
  EXPECT_EQ(Rows(panel, 9, 283, 7, 9),
            "ooooooo\n"
            "o.....o\n"
            "o.###.o\n"
            "o.#...o\n"
            "o.###.o\n"
            "o...#.o\n"
            "o.###.o\n"
            "o.....o\n"
            "ooooooo\n");
}

TEST(SquareMarker, OutlinedInwardsWithThePenWhiteInside) {
  PlotPanel panel;
  Fill(panel, 0x123456);
  panel.SetPenColor(colours::Black);
  panel.SetPenWidth(2);
  // Right and bottom are exclusive: columns 20..25 and rows 30..35, where two pen pixels per side
  // leave 2 x 2 white.
  SquareMarker(panel, 20, 30, 26, 36);
  EXPECT_EQ(Rows(panel, 19, 29, 8, 8),
            "oooooooo\n"
            "o######o\n"
            "o######o\n"
            "o##..##o\n"
            "o##..##o\n"
            "o######o\n"
            "o######o\n"
            "oooooooo\n");
}

}  // namespace
