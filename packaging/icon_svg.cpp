/*
 * Turns a scene into the text of an SVG document, one element per shape in scene order, so later
 * shapes lie over earlier ones. ToSvg writes the frame, Element chooses the tag and geometry by
 * the shape's kind, and Paint appends the fill and stroke attributes common to the kinds. The text
 * is built in memory and returned; saving it is the caller's task.
 */
#include "icon_svg.h"

#include <cstdio>

namespace icons {
namespace {

std::string Number(double v) {
  char text[32];
  std::snprintf(text, sizeof text, "%.2f", v);
  std::string s(text);
  // Trim "12.50" to "12.5" and "12.00" to "12": shorter and just as exact.
  while (s.back() == '0') s.pop_back();
  // The point stops the trimming of zeros, so 100.00 becomes "100." and then "100", not "1".
  if (s.back() == '.') s.pop_back();
  // A tiny negative such as -0.001 prints as "-0.00" and is trimmed to "-0".
  if (s == "-0") s = "0";
  return s;
}

std::string Colour(Rgb c) {
  // Exactly room for '#', six hex digits and the terminator.
  char text[8];
  std::snprintf(text, sizeof text, "#%02x%02x%02x", c.r, c.g, c.b);
  return text;
}

std::string Paint(const Shape& s) {
  // SVG fills a shape black when the attribute is absent, so "none" must be spelled out.
  std::string out = " fill=\"" + (s.filled ? Colour(s.fill) : std::string("none")) + "\"";
  if (s.strokeWidth > 0.0) {
    out += " stroke=\"" + Colour(s.stroke) + "\" stroke-width=\"" + Number(s.strokeWidth) + "\"";
    if (s.kind == ShapeKind::Line) out += " stroke-linecap=\"round\"";
    if (s.kind == ShapeKind::Polygon) out += " stroke-linejoin=\"round\"";
  }
  return out;
}

std::string Element(const Shape& s) {
  switch (s.kind) {
    case ShapeKind::RoundedRect: {
      std::string out = "<rect x=\"" + Number(s.origin.x) + "\" y=\"" + Number(s.origin.y) +
                        "\" width=\"" + Number(s.width) + "\" height=\"" + Number(s.height) + "\"";
      // With ry left out, SVG takes it from rx, which keeps the corners circular.
      if (s.radius > 0.0) out += " rx=\"" + Number(s.radius) + "\"";
      return out + Paint(s) + "/>";
    }
    case ShapeKind::Circle:
      return "<circle cx=\"" + Number(s.origin.x) + "\" cy=\"" + Number(s.origin.y) + "\" r=\"" +
             Number(s.radius) + "\"" + Paint(s) + "/>";
    case ShapeKind::Line:
      // A line must carry at least two points; they are read without a check.
      return "<line x1=\"" + Number(s.points[0].x) + "\" y1=\"" + Number(s.points[0].y) +
             "\" x2=\"" + Number(s.points[1].x) + "\" y2=\"" + Number(s.points[1].y) + "\"" +
             Paint(s) + "/>";
    case ShapeKind::Polygon: {
      std::string corners;
      for (const Point p : s.points) {
        if (!corners.empty()) corners += ' ';
        corners += Number(p.x) + "," + Number(p.y);
      }
      return "<polygon points=\"" + corners + "\"" + Paint(s) + "/>";
    }
  }
  return {};
}

}  // namespace

std::string ToSvg(const Scene& scene) {
  const std::string size = Number(kCanvas);
  std::string out = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
  out += "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + size + "\" height=\"" + size +
         "\" viewBox=\"0 0 " + size + " " + size + "\">\n";
  for (const Shape& s : scene.shapes) out += "  " + Element(s) + "\n";
  return out + "</svg>\n";
}

}  // namespace icons
