// The icons as plain shapes on a 256 x 256 canvas, so that the SVG text and the
// painted PNGs are drawn from one description and cannot drift apart.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace icons {

constexpr double kCanvas = 256.0;

struct Rgb {
  std::uint8_t r, g, b;
};

struct Point {
  double x, y;
};

enum class ShapeKind { RoundedRect, Polygon, Circle, Line };

// One filled and/or stroked shape. A stroke width of 0 means no outline;
// a line is never filled and is drawn with round caps.
struct Shape {
  ShapeKind kind;
  std::vector<Point> points;  // polygon corners, or the two ends of a line
  Point origin{};             // rounded rect: top-left corner; circle: centre
  double width = 0.0;         // rounded rect only
  double height = 0.0;        // rounded rect only
  double radius = 0.0;        // circle radius, or the corner radius of a rounded rect
  bool filled = false;
  Rgb fill{};
  double strokeWidth = 0.0;
  Rgb stroke{};
};

struct Scene {
  std::string name;  // icon name, also the file stem: "tarsil"
  std::vector<Shape> shapes;
};

}  // namespace icons
