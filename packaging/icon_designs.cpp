#include "icon_designs.h"

#include <cmath>
#include <cstddef>
#include <utility>

namespace icons {
namespace {

// Program colours: the plot's red and green, the label navy.
constexpr Rgb kRed{0xFF, 0x00, 0x00};
constexpr Rgb kGreen{0x00, 0x80, 0x00};
constexpr Rgb kNavy{0x00, 0x00, 0x80};
constexpr Rgb kWhite{0xFF, 0xFF, 0xFF};
constexpr Rgb kPaleRed{0xFF, 0xE0, 0xE0};
constexpr Rgb kPaleGreen{0xB8, 0xE6, 0xB8};
constexpr Rgb kFace{0xD4, 0xD0, 0xC8};
constexpr Rgb kRim{0x5A, 0x5A, 0x5A};
constexpr Rgb kPanelEdge{0x40, 0x40, 0x40};

// Every icon is a plot panel sunk into a small window face.
constexpr double kPanelLo = 30.0;
constexpr double kPanelHi = 226.0;

// `s` filled with `fill`, outlined `strokeWidth` wide (not at all at 0).
Shape Filled(Shape s, Rgb fill, double strokeWidth, Rgb stroke) {
  s.filled = true;
  s.fill = fill;
  s.strokeWidth = strokeWidth;
  s.stroke = stroke;
  return s;
}

Shape Circle(Point centre, double radius, Rgb fill, double strokeWidth = 0.0, Rgb stroke = {}) {
  Shape s{ShapeKind::Circle, {}};
  s.origin = centre;
  s.radius = radius;
  return Filled(s, fill, strokeWidth, stroke);
}

Shape Line(Point from, Point to, double width, Rgb colour) {
  Shape s{ShapeKind::Line, {from, to}};
  s.strokeWidth = width;
  s.stroke = colour;
  return s;
}

Shape Polygon(std::vector<Point> corners, Rgb fill, double strokeWidth, Rgb stroke) {
  return Filled({ShapeKind::Polygon, std::move(corners)}, fill, strokeWidth, stroke);
}

Shape RoundedRect(double lo, double hi, double cornerRadius, Rgb fill, double strokeWidth,
                  Rgb stroke) {
  Shape s{ShapeKind::RoundedRect, {}};
  s.origin = {lo, lo};
  s.width = hi - lo;
  s.height = hi - lo;
  s.radius = cornerRadius;
  return Filled(s, fill, strokeWidth, stroke);
}

void AddFace(Scene& scene) {
  scene.shapes.push_back(RoundedRect(8.0, 248.0, 34.0, kFace, 6.0, kRim));
}

void AddPanel(Scene& scene, Rgb background) {
  scene.shapes.push_back(RoundedRect(kPanelLo, kPanelHi, 0.0, background, 0.0, {}));
}

// The panel's edge goes on top, so that what fills the panel keeps a clean border.
void AddPanelEdge(Scene& scene) {
  Shape edge = RoundedRect(kPanelLo, kPanelHi, 0.0, {}, 5.0, kPanelEdge);
  edge.filled = false;
  scene.shapes.push_back(edge);
}

// Keeps the side of the line a.x * x + a.y * y <= c (Sutherland-Hodgman, one edge).
std::vector<Point> ClipHalfPlane(const std::vector<Point>& polygon, Point a, double c) {
  std::vector<Point> out;
  const std::size_t n = polygon.size();
  for (std::size_t i = 0; i < n; ++i) {
    const Point p = polygon[i];
    const Point q = polygon[(i + 1) % n];
    const double dp = a.x * p.x + a.y * p.y - c;
    const double dq = a.x * q.x + a.y * q.y - c;
    if (dp <= 0.0) out.push_back(p);
    if ((dp < 0.0 && dq > 0.0) || (dp > 0.0 && dq < 0.0)) {
      const double t = dp / (dp - dq);
      out.push_back({p.x + t * (q.x - p.x), p.y + t * (q.y - p.y)});
    }
  }
  return out;
}

}  // namespace

std::vector<Point> VoronoiCell(const std::vector<Point>& seeds, std::size_t index, double lo,
                               double hi) {
  std::vector<Point> cell{{lo, lo}, {hi, lo}, {hi, hi}, {lo, hi}};
  const Point s = seeds[index];
  for (std::size_t j = 0; j < seeds.size() && !cell.empty(); ++j) {
    if (j == index) continue;
    const Point o = seeds[j];
    // |p - s|^2 <= |p - o|^2  <=>  (o - s) . p <= (|o|^2 - |s|^2) / 2
    const Point a{o.x - s.x, o.y - s.y};
    const double c = 0.5 * ((o.x * o.x + o.y * o.y) - (s.x * s.x + s.y * s.y));
    cell = ClipHalfPlane(cell, a, c);
  }
  return cell;
}

Scene TarsilIcon() {
  Scene scene{"tarsil", {}};
  AddFace(scene);
  AddPanel(scene, kWhite);
  const Point red[] = {{64, 66}, {98, 52}, {56, 104}, {94, 92}, {130, 72}, {82, 134}};
  for (const Point p : red) scene.shapes.push_back(Circle(p, 15.0, kRed, 4.0, kWhite));
  // The green cluster mirrors the red one through the panel's centre.
  for (const Point p : red) {
    scene.shapes.push_back(Circle({256.0 - p.x, 256.0 - p.y}, 15.0, kGreen, 4.0, kWhite));
  }
  scene.shapes.push_back(Line({40, 208}, {216, 46}, 10.0, kNavy));
  AddPanelEdge(scene);
  return scene;
}

Scene WendorIcon() {
  Scene scene{"wendor", {}};
  AddFace(scene);
  AddPanel(scene, kPaleRed);
  constexpr int kGrid = 7;
  constexpr double kPitch = (kPanelHi - kPanelLo) / kGrid;
  constexpr double kDisc = 2.25;  // radius of the green disc, in grid steps
  // The disc the network learns, under the dots it has classified.
  scene.shapes.push_back(Circle({128.0, 128.0}, (kDisc + 0.4) * kPitch, kPaleGreen));
  for (int row = 0; row < kGrid; ++row) {
    for (int col = 0; col < kGrid; ++col) {
      const double dx = col - (kGrid - 1) / 2.0;
      const double dy = row - (kGrid - 1) / 2.0;
      const bool inside = std::hypot(dx, dy) <= kDisc;
      const Point centre{kPanelLo + (col + 0.5) * kPitch, kPanelLo + (row + 0.5) * kPitch};
      scene.shapes.push_back(Circle(centre, 10.0, inside ? kGreen : kRed));
    }
  }
  AddPanelEdge(scene);
  return scene;
}

Scene MurethIcon() {
  Scene scene{"mureth", {}};
  AddFace(scene);
  const std::vector<Point> seeds{{70, 72},  {160, 60},  {204, 136}, {128, 132},
                                 {64, 168}, {118, 204}, {194, 204}};
  const Rgb colours[] = {{0xE8, 0x5D, 0x5D}, {0xF2, 0xB1, 0x34}, {0x5F, 0xB7, 0x60},
                         {0x4A, 0x90, 0xD9}, {0x9B, 0x6C, 0xD1}, {0x48, 0xC1, 0xC4},
                         {0xF0, 0x8A, 0xC0}};
  for (std::size_t i = 0; i < seeds.size(); ++i) {
    scene.shapes.push_back(
        Polygon(VoronoiCell(seeds, i, kPanelLo, kPanelHi), colours[i], 4.0, kWhite));
  }
  for (const Point p : seeds) scene.shapes.push_back(Circle(p, 11.0, kNavy, 4.0, kWhite));
  AddPanelEdge(scene);
  return scene;
}

std::vector<Scene> AllIcons() { return {TarsilIcon(), WendorIcon(), MurethIcon()}; }

}  // namespace icons
