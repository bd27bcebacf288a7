#include "common/core/plot_panel.h"

#include <algorithm>
#include <cmath>

#include "common/core/extended.h"

namespace {

using I64 = std::int64_t;
__extension__ typedef __int128 I128;

constexpr I64 Last = PlotPanel::Size - 1;

I64 Abs(I64 v) { return v < 0 ? -v : v; }

// Floor and ceiling of a value well inside the int64 range, without
// the library calls.
I64 Floor(double v) {
  const I64 i = static_cast<I64>(v);
  return static_cast<double>(i) > v ? i - 1 : i;
}
I64 Ceil(double v) {
  const I64 i = static_cast<I64>(v);
  return static_cast<double>(i) < v ? i + 1 : i;
}

// Halves round towards minus and plus infinity.
I64 HalfDown(I64 v) { return (v - (v & 1)) / 2; }
I64 HalfUp(I64 v) { return (v + (v & 1)) / 2; }

// The half spans of one ellipse: for an offset y from the centre, the
// largest m >= 0 with m % 2 == parity and m^2 / a^2 + y^2 / b^2 < 1, or -1
// when there is none. All lengths are in half pixels, so pixel centres fall
// on whole numbers.
class HalfSpans {
 public:
  HalfSpans(I64 a, I64 b, I64 parity) : a_(a), b_(b), parity_(parity) {
    exact_ = a > 0 && b > 0 && a <= ExactLimit && b <= ExactLimit;
    if (exact_) {
      a2_ = a * a;
      b2_ = b * b;
      inverseB2_ = 1.0 / static_cast<double>(b2_);
    }
  }

  I64 At(I64 y) const {
    const I64 ay = y < 0 ? -y : y;
    if (a_ <= 0 || ay >= b_) return -1;
    I64 m;
    if (exact_) {
      // Products stay below 2^62: the decision is made on whole numbers, so
      // a circle is the same along both axes and in all four quadrants.
      const I64 rhs = a2_ * (b2_ - ay * ay);
      m = static_cast<I64>(std::sqrt(static_cast<double>(rhs) * inverseB2_));
      if (m > a_) m = a_;
      while (m > 0 && m * m * b2_ >= rhs) --m;
      while ((m + 1) * (m + 1) * b2_ < rhs) ++m;
    } else {
      const Extended t = static_cast<Extended>(ay) / static_cast<Extended>(b_);
      const Extended v = static_cast<Extended>(a_) * extended::Sqrt((1.0L - t) * (1.0L + t));
      // Largest whole number below v; v is at most a few times 2^32.
      m = static_cast<I64>(v);
      if (static_cast<Extended>(m) >= v) --m;
      if (m < 0) m = 0;
    }
    if ((m & 1) != parity_) --m;
    return m;
  }

 private:
  static constexpr I64 ExactLimit = I64{1} << 15;
  I64 a_, b_, parity_;
  bool exact_ = false;
  I64 a2_ = 0, b2_ = 0;
  double inverseB2_ = 0;
};

// The box of an ellipse in half-pixel units: it spans left..right, its
// centre is at sumX / 2 and the pixel centre of column i at i + 0.5, i.e.
// offset 2i + 1 - sumX. Rows first..last are the ones the outline reaches.
struct EllipseBox {
  I64 sumX, sumY, w, h, pen;
  I64 outerA, outerB, innerA, innerB;
  I64 first, last;
};

inline EllipseBox BoxOf(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2,
                        I64 pen) {
  const I64 left = std::min(x1, x2), right = std::max(x1, x2);
  const I64 top = std::min(y1, y2), bottom = std::max(y1, y2);
  EllipseBox box;
  box.sumX = left + right;
  box.sumY = top + bottom;
  box.w = right - left;
  box.h = bottom - top;
  box.pen = pen;
  // The outline is centred on the boundary: it spans from half a pen inside
  // to half a pen outside. Half a pen in pixels is the pen in half pixels.
  box.outerA = box.w + box.pen;
  box.outerB = box.h + box.pen;
  box.innerA = box.w - box.pen;
  box.innerB = box.h - box.pen;
  // Rows whose centre offset 2j + 1 - sumY lies inside (-outerB, outerB).
  box.first = std::max<I64>(0, HalfDown(box.sumY - 1 - box.outerB) + 1);
  box.last = std::min<I64>(Last, HalfUp(box.sumY - 1 + box.outerB) - 1);
  return box;
}

// The outer and inner edge of the outline; an inner span of -1 where the
// pen fills the whole row.
class RingSpans {
 public:
  RingSpans(const EllipseBox& box, I64 parityX)
      : outer_(box.outerA, box.outerB, parityX), inner_(box.innerA, box.innerB, parityX) {}

  void At(I64 dy, I64& outer, I64& inner) const {
    outer = outer_.At(dy);
    inner = outer < 0 ? -1 : inner_.At(dy);
  }

 private:
  HalfSpans outer_, inner_;
};

}  // namespace

PlotPanel::PlotPanel() { raster_.fill(colours::White); }

void PlotPanel::ClearPanel() {
  raster_.fill(colours::White);
  // Dotted focus frame on the outline 1..298: every pixel of the outline is
  // visited once (corners included) and the even checkerboard squares are
  // inverted.
  constexpr std::int32_t Lo = 1;
  constexpr std::int32_t Hi = Size - 2;
  auto invert = [this](std::int32_t x, std::int32_t y) {
    if ((x + y) % 2 == 0) raster_[y * Size + x] ^= 0xFFFFFFu;
  };
  for (std::int32_t x = Lo; x <= Hi; ++x) {
    invert(x, Lo);
    invert(x, Hi);
  }
  for (std::int32_t y = Lo + 1; y < Hi; ++y) {
    invert(Lo, y);
    invert(Hi, y);
  }
}

void PlotPanel::SetPenColor(Colour colour) { penColour_ = colour; }

void PlotPanel::SetPenWidth(std::int32_t width) { penWidth_ = std::max(width, 1); }

inline void PlotPanel::FillSpan(I64 y, I64 from, I64 to, Colour colour) {
  if (y < 0 || y > Last) return;
  from = std::max<I64>(from, 0);
  to = std::min<I64>(to, Last);
  Colour* row = raster_.data() + y * Size;
  for (I64 x = from; x <= to; ++x) row[x] = colour;
}

void PlotPanel::Ellipse(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) {
  const EllipseBox box = BoxOf(x1, y1, x2, y2, penWidth_);
  if (box.first > box.last) return;

  if (box.outerA <= 2 * EllipseShape::MaxRows && box.outerB <= EllipseShape::MaxRows) {
    // sumX = 2 * left + w, so the offsets' parities follow from the size
    // alone, and size and pen are all that the spans depend on.
    if (shape_.w != box.w || shape_.h != box.h || shape_.pen != box.pen) {
      const I64 parityX = (box.w + 1) & 1, parityY = (box.h + 1) & 1;
      const RingSpans spans(box, parityX);
      shape_.w = box.w;
      shape_.h = box.h;
      shape_.pen = box.pen;
      shape_.firstDy = 1 - box.outerB;
      if ((shape_.firstDy & 1) != parityY) ++shape_.firstDy;
      std::size_t i = 0;
      for (I64 dy = shape_.firstDy; dy < box.outerB; dy += 2, ++i) {
        I64 outer, inner;
        spans.At(dy, outer, inner);
        shape_.outer[i] = static_cast<std::int32_t>(outer);
        shape_.inner[i] = static_cast<std::int32_t>(inner);
      }
    }
    for (I64 j = box.first; j <= box.last; ++j) {
      const auto i = static_cast<std::size_t>((2 * j + 1 - box.sumY - shape_.firstDy) / 2);
      EllipseRow(j, box.sumX, shape_.outer[i], shape_.inner[i]);
    }
    return;
  }

  // Large shapes: row j mirrors row sumY - 1 - j, so the lower half reuses
  // the upper one.
  const RingSpans spans(box, (box.sumX + 1) & 1);
  std::array<I64, Size> outerOf;
  std::array<I64, Size> innerOf;
  for (I64 j = box.first; j <= box.last; ++j) {
    const I64 mirror = box.sumY - 1 - j;
    I64 outer, inner;
    if (mirror >= box.first && mirror < j) {
      outer = outerOf[mirror];
      inner = innerOf[mirror];
    } else {
      spans.At(2 * j + 1 - box.sumY, outer, inner);
    }
    outerOf[j] = outer;
    innerOf[j] = inner;
    EllipseRow(j, box.sumX, outer, inner);
  }
}

void PlotPanel::EllipseUncached(std::int32_t x1, std::int32_t y1, std::int32_t x2,
                                std::int32_t y2) {
  const EllipseBox box = BoxOf(x1, y1, x2, y2, penWidth_);
  const RingSpans spans(box, (box.sumX + 1) & 1);
  for (I64 j = box.first; j <= box.last; ++j) {
    I64 outer, inner;
    spans.At(2 * j + 1 - box.sumY, outer, inner);
    EllipseRow(j, box.sumX, outer, inner);
  }
}

inline void PlotPanel::EllipseRow(I64 y, I64 sumX, I64 outer, I64 inner) {
  if (outer < 0) return;
  // Offset d maps to column (sumX - 1 + d) / 2; d has the parity of
  // sumX - 1, so the division is exact.
  const I64 outerFrom = (sumX - 1 - outer) / 2, outerTo = (sumX - 1 + outer) / 2;
  if (inner < 0) {
    FillSpan(y, outerFrom, outerTo, penColour_);
    return;
  }
  const I64 innerFrom = (sumX - 1 - inner) / 2, innerTo = (sumX - 1 + inner) / 2;
  FillSpan(y, outerFrom, innerFrom - 1, penColour_);
  FillSpan(y, innerFrom, innerTo, colours::White);
  FillSpan(y, innerTo + 1, outerTo, penColour_);
}

void PlotPanel::MoveToEx(std::int32_t x, std::int32_t y) { position_ = {x, y}; }

void PlotPanel::LineTo(std::int32_t x, std::int32_t y) {
  if (penWidth_ == 1) {
    ThinLine(position_.x, position_.y, x, y);
  } else {
    WideLine(position_.x, position_.y, x, y);
  }
  position_ = {x, y};
}

// Bresenham's line without its end point. Step k along the major axis puts
// the minor coordinate at floor((2kM + L) / 2L), M and L the minor and major
// extents; evaluating that directly at the first visible step lets far-off
// end points cost nothing and leaves the visible pixels as a full walk would.
void PlotPanel::ThinLine(I64 x0, I64 y0, I64 x1, I64 y1) {
  const I64 dx = x1 - x0, dy = y1 - y0;
  const bool xMajor = Abs(dx) >= Abs(dy);
  const I64 major0 = xMajor ? x0 : y0, minor0 = xMajor ? y0 : x0;
  const I64 majorD = xMajor ? dx : dy, minorD = xMajor ? dy : dx;
  const I64 length = Abs(majorD), minorLength = Abs(minorD);
  if (length == 0) return;
  const I64 majorStep = majorD > 0 ? 1 : -1, minorStep = minorD >= 0 ? 1 : -1;

  // Steps whose major coordinate falls inside 0..Last.
  I64 kFirst = majorStep > 0 ? -major0 : major0 - Last;
  I64 kLast = majorStep > 0 ? Last - major0 : major0;
  kFirst = std::max<I64>(kFirst, 0);
  kLast = std::min<I64>(kLast, length - 1);
  if (kFirst > kLast) return;

  const I128 twoL = I128{2} * length, twoM = I128{2} * minorLength;
  const I128 numerator = twoM * kFirst + length;
  I64 minorSteps = static_cast<I64>(numerator / twoL);
  I64 error = static_cast<I64>(numerator % twoL);
  const I64 twoL64 = 2 * length, twoM64 = 2 * minorLength;
  for (I64 k = kFirst; k <= kLast; ++k) {
    const I64 major = major0 + majorStep * k;
    const I64 minor = minor0 + minorStep * minorSteps;
    if (minor >= 0 && minor <= Last) {
      const I64 px = xMajor ? major : minor, py = xMajor ? minor : major;
      raster_[py * Size + px] = penColour_;
    }
    error += twoM64;
    if (error >= twoL64) {
      error -= twoL64;
      ++minorSteps;
    }
  }
}

// A round-capped stroke: every pixel whose centre lies within half the pen
// width of the segment. An even pen has no middle pixel, so its segment runs
// through the top-left corners of the end pixels instead of their centres.
// The segment is first clipped to the panel grown by the half width, so far
// end points cost nothing; the shape is convex, so each row is one span.
void PlotPanel::WideLine(I64 x0, I64 y0, I64 x1, I64 y1) {
  // A segment inside the grown panel is left whole by the clipping below, to
  // the bit: it needs only its direction, which depends on its extents
  // alone. Twice each bound and end is whole.
  const I64 twiceShift = penWidth_ % 2 == 0 ? -1 : 0;
  const I64 twiceLo = -I64{penWidth_} - 2, twiceHi = 2 * Last + penWidth_ + 2;
  const auto inside = [&](I64 v) {
    const I64 twice = 2 * v + twiceShift;
    return twice >= twiceLo && twice <= twiceHi;
  };
  if (inside(x0) && inside(y0) && inside(x1) && inside(y1)) {
    const StrokeDirection& d = DirectionOf(x1 - x0, y1 - y0);
    const double shift = static_cast<double>(twiceShift) / 2;
    const double ax = static_cast<double>(x0) + shift, ay = static_cast<double>(y0) + shift;
    WideSpans(ax, ay, static_cast<double>(x1) + shift, static_cast<double>(y1) + shift, d.length,
              d.ux, d.uy);
    return;
  }

  using LD = Extended;
  const LD r = static_cast<LD>(penWidth_) / 2;
  constexpr LD Half = 0.5L;
  const LD shift = penWidth_ % 2 == 0 ? -Half : LD{0};
  // Pixel centres at whole numbers from here on.
  const LD px = static_cast<LD>(x0) + shift, py = static_cast<LD>(y0) + shift;
  const LD dx = static_cast<LD>(x1 - x0), dy = static_cast<LD>(y1 - y0);

  // Liang-Barsky against [lo, hi] on both axes, in extended precision so
  // that end points near 2^31 still land the clipped ends to a tiny fraction
  // of a pixel.
  const LD lo = -r - 1, hi = static_cast<LD>(Last) + r + 1;
  LD t0 = 0, t1 = 1;
  auto clip = [&t0, &t1](LD p, LD q) {
    // Keeps the part of the segment where p * t <= q.
    if (p == 0) return q >= 0;
    const LD t = q / p;
    if (p < 0) {
      if (t > t1) return false;
      t0 = std::max(t0, t);
    } else {
      if (t < t0) return false;
      t1 = std::min(t1, t);
    }
    return true;
  };
  if (!clip(-dx, px - lo) || !clip(dx, hi - px) || !clip(-dy, py - lo) || !clip(dy, hi - py)) {
    return;
  }
  const LD fullLength = extended::Sqrt(dx * dx + dy * dy);
  // The clipped segment lies within a pen's reach of the panel, at most
  // about 2^30 away: ordinary doubles are plenty from here on.
  const double ax = static_cast<double>(px + t0 * dx), ay = static_cast<double>(py + t0 * dy);
  const double bx = static_cast<double>(px + t1 * dx), by = static_cast<double>(py + t1 * dy);
  const double length = static_cast<double>((t1 - t0) * fullLength);
  const double ux = fullLength > 0 ? static_cast<double>(dx / fullLength) : 0.0;
  const double uy = fullLength > 0 ? static_cast<double>(dy / fullLength) : 0.0;
  WideSpans(ax, ay, bx, by, length, ux, uy);
}

// The unit vector and length of a segment of extents dx, dy, as the
// clipping above works them out for a segment it leaves whole.
const PlotPanel::StrokeDirection& PlotPanel::DirectionOf(I64 dx, I64 dy) {
  for (const StrokeDirection& known : strokes_) {
    if (known.known && known.dx == dx && known.dy == dy) return known;
  }
  using LD = Extended;
  const LD ldx = static_cast<LD>(dx), ldy = static_cast<LD>(dy);
  const LD fullLength = extended::Sqrt(ldx * ldx + ldy * ldy);
  StrokeDirection& d = strokes_[nextStroke_];
  nextStroke_ = (nextStroke_ + 1) % strokes_.size();
  d = {true,
       dx,
       dy,
       static_cast<double>(fullLength),
       fullLength > 0 ? static_cast<double>(ldx / fullLength) : 0.0,
       fullLength > 0 ? static_cast<double>(ldy / fullLength) : 0.0};
  return d;
}

// The rows of the stroke from (ax, ay) to (bx, by), `length` long along the
// unit vector (ux, uy), centres at whole numbers.
void PlotPanel::WideSpans(double ax, double ay, double bx, double by, double length, double ux,
                          double uy) {
  const double reach = static_cast<double>(penWidth_) / 2;
  const I64 first = std::max<I64>(0, Ceil(std::max(std::min(ay, by) - reach, -1.0)));
  const I64 last = std::min<I64>(Last, Floor(std::min(std::max(ay, by) + reach, 300.0)));
  for (I64 j = first; j <= last; ++j) {
    const double yc = static_cast<double>(j);
    double left = HUGE_VAL, right = -HUGE_VAL;
    auto cap = [&](double cx, double cy) {
      const double e = yc - cy;
      if (std::fabs(e) > reach) return;
      const double half = std::sqrt((reach - e) * (reach + e));
      left = std::min(left, cx - half);
      right = std::max(right, cx + half);
    };
    cap(ax, ay);
    cap(bx, by);
    if (length > 0) {
      // Along the segment: 0 <= (p - a).u <= length and |(p - a) x u| <= r,
      // each linear in the offset X = x - ax.
      const double ey = yc - ay;
      double from = -HUGE_VAL, to = HUGE_VAL;
      bool empty = false;
      auto band = [&](double coefficient, double constant, double low, double high) {
        // low <= coefficient * X + constant <= high
        if (coefficient == 0) {
          if (constant < low || constant > high) empty = true;
          return;
        }
        double a = (low - constant) / coefficient, b = (high - constant) / coefficient;
        if (a > b) std::swap(a, b);
        from = std::max(from, a);
        to = std::min(to, b);
      };
      band(ux, ey * uy, 0, length);
      band(-uy, ey * ux, -reach, reach);
      if (!empty && from <= to) {
        left = std::min(left, ax + from);
        right = std::max(right, ax + to);
      }
    }
    // A hair of slack so that rounding never drops a pixel whose centre lies
    // on the edge of the stroke.
    constexpr double Slack = 1e-9;
    left = std::max(left - Slack, -1.0);
    right = std::min(right + Slack, 300.0);
    if (!(left <= right)) continue;
    FillSpan(j, Ceil(left), Floor(right), penColour_);
  }
}

void PlotPanel::Restore(const Colour* pixels, Colour pen, std::int32_t penWidth,
                        PanelPoint position) {
  std::copy(pixels, pixels + raster_.size(), raster_.begin());
  penColour_ = pen;
  SetPenWidth(penWidth);
  position_ = position;
}
