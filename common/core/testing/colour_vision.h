/*
 * Rates how far apart two packed colours appear by carrying both into CIELAB and measuring the gap
 * there. Seen unpacks a colour, makes its channels linear, applies the matrix of the chosen eye
 * and converts the result to Lab. Ciede2000 then works on two Lab values alone, so the eye matters
 * only before it. Distance joins the two steps, and WorstDichromatDistance takes the minimum over
 * the colour-blind eyes. Nothing is kept between calls except constant matrices.
 */
#pragma once

// How far apart two colours look, to a normal eye and under the three
// dichromacies: the tests measure the pictures with this, the programs never.
// Dichromacy: the severity-1 matrices of Machado, Oliveira and Fernandes
// (2009), applied to linear sRGB. Distance: CIEDE2000 as Sharma, Wu and
// Dalal (2005) formulate it, on CIELAB under D65.

#include <algorithm>
#include <array>
#include <cmath>

#include "common/core/colour.h"

namespace vision {

struct Lab {
  double L = 0.0;
  double a = 0.0;
  double b = 0.0;
};

enum class Eye { Normal, Protanopia, Deuteranopia, Tritanopia };
inline constexpr std::array<Eye, 3> Dichromacies{Eye::Protanopia, Eye::Deuteranopia,
                                                 Eye::Tritanopia};

inline const char* EyeName(Eye eye) {
  switch (eye) {
    case Eye::Normal: return "normal";
    case Eye::Protanopia: return "protanopia";
    case Eye::Deuteranopia: return "deuteranopia";
    case Eye::Tritanopia: return "tritanopia";
  }
  return "?";
}

using Matrix = std::array<std::array<double, 3>, 3>;

// Each row sums to 1 within rounding, so greys and white pass through every matrix practically
// unchanged and only coloured pixels shift.
inline const Matrix& SimulationMatrix(Eye eye) {
  static const Matrix identity{{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};
  static const Matrix protan{{{0.152286, 1.052583, -0.204868},
                              {0.114503, 0.786281, 0.099216},
                              {-0.003882, -0.048116, 1.051998}}};
  static const Matrix deutan{{{0.367322, 0.860646, -0.227968},
                              {0.280085, 0.672501, 0.047413},
                              {-0.011820, 0.042940, 0.968881}}};
  static const Matrix tritan{{{1.255528, -0.076749, -0.178779},
                              {-0.078411, 0.930809, 0.147602},
                              {0.004733, 0.691367, 0.303900}}};
  switch (eye) {
    case Eye::Protanopia: return protan;
    case Eye::Deuteranopia: return deutan;
    case Eye::Tritanopia: return tritan;
    case Eye::Normal: break;
  }
  return identity;
}

// Expects a channel of 0 to 255, which the callers ensure by masking. Channels up to 10 take the
// straight segment: 10 / 255 = 0.0392 gives about 0.0030.
inline double Linear(unsigned channel) {
  const double v = channel / 255.0;
  return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
}

// A raster colour (0x00BBGGRR) as the eye sees it, in CIELAB.
inline Lab Seen(Colour colour, Eye eye = Eye::Normal) {
  // Red sits in the lowest byte, so 0x000000FF is pure red.
  const std::array<double, 3> rgb{Linear(colour & 0xFFu), Linear((colour >> 8) & 0xFFu),
                                  Linear((colour >> 16) & 0xFFu)};
  const Matrix& m = SimulationMatrix(eye);
  std::array<double, 3> s{};
  for (int i = 0; i < 3; ++i) {
    // The matrices can leave the sRGB range: pure green under protanopia gives red 1.052583 and
    // blue -0.048116, held here to 1 and 0.
    s[i] = std::clamp(m[i][0] * rgb[0] + m[i][1] * rgb[1] + m[i][2] * rgb[2], 0.0, 1.0);
  }
  // sRGB (D65) to XYZ, then CIELAB against the D65 white.
  const double x = 0.4124564 * s[0] + 0.3575761 * s[1] + 0.1804375 * s[2];
  const double y = 0.2126729 * s[0] + 0.7151522 * s[1] + 0.0721750 * s[2];
  const double z = 0.0193339 * s[0] + 0.1191920 * s[1] + 0.9503041 * s[2];
  const auto f = [](double t) {
    constexpr double e = 216.0 / 24389.0;
    constexpr double k = 24389.0 / 27.0;
    // Both branches meet at t = e with the value 24/116, so lightness has no jump; t = 0 gives
    // 16/116 and hence L = 0.
    return t > e ? std::cbrt(t) : (k * t + 16.0) / 116.0;
  };
  const double fx = f(x / 0.95047);
  const double fy = f(y / 1.0);
  const double fz = f(z / 1.08883);
  return {116.0 * fy - 16.0, 500.0 * (fx - fy), 200.0 * (fy - fz)};
}

inline double Ciede2000(const Lab& p, const Lab& q) {
  constexpr double pi = 3.14159265358979323846;
  const auto deg = [](double r) { return r * 180.0 / pi; };
  const auto rad = [](double d) { return d * pi / 180.0; };
  const double c1 = std::hypot(p.a, p.b);
  const double c2 = std::hypot(q.a, q.b);
  const double cMean7 = std::pow((c1 + c2) / 2.0, 7.0);
  // Stretches a by up to half for near-greys: g is 0.5 at zero mean chroma, about 0.146 at 25, and
  // nears 0 for vivid colours.
  const double g = 0.5 * (1.0 - std::sqrt(cMean7 / (cMean7 + std::pow(25.0, 7.0))));
  const double a1 = (1.0 + g) * p.a;
  const double a2 = (1.0 + g) * q.a;
  const double cp1 = std::hypot(a1, p.b);
  const double cp2 = std::hypot(a2, q.b);
  const auto hue = [&](double b, double a) {
    if (a == 0.0 && b == 0.0) return 0.0;
    const double h = deg(std::atan2(b, a));
    return h < 0.0 ? h + 360.0 : h;
  };
  const double h1 = hue(p.b, a1);
  const double h2 = hue(q.b, a2);

  const double dL = q.L - p.L;
  const double dC = cp2 - cp1;
  double dh = 0.0;
  // A grey has no hue, so the difference stays 0 if either chroma is zero. Otherwise it takes the
  // short way round: 350 to 10 gives -340, then 20.
  if (cp1 * cp2 != 0.0) {
    dh = h2 - h1;
    if (dh > 180.0) dh -= 360.0;
    if (dh < -180.0) dh += 360.0;
  }
  const double dH = 2.0 * std::sqrt(cp1 * cp2) * std::sin(rad(dh / 2.0));

  const double lMean = (p.L + q.L) / 2.0;
  const double cpMean = (cp1 + cp2) / 2.0;
  double hMean = h1 + h2;
  // With a grey in the pair the sum is left undivided; the grey's hue is 0, so the sum is already
  // the other colour's hue.
  if (cp1 * cp2 != 0.0) {
    if (std::abs(h1 - h2) <= 180.0) {
      hMean /= 2.0;
    } else {
      // Averages across the 0/360 seam: 350 and 20 give 5, while 10 and 340 give 355.
      hMean = h1 + h2 < 360.0 ? (h1 + h2 + 360.0) / 2.0 : (h1 + h2 - 360.0) / 2.0;
    }
  }
  const double t = 1.0 - 0.17 * std::cos(rad(hMean - 30.0)) + 0.24 * std::cos(rad(2.0 * hMean)) +
                   0.32 * std::cos(rad(3.0 * hMean + 6.0)) -
                   0.20 * std::cos(rad(4.0 * hMean - 63.0));
  const double dTheta = 30.0 * std::exp(-std::pow((hMean - 275.0) / 25.0, 2.0));
  const double cpMean7 = std::pow(cpMean, 7.0);
  const double rc = 2.0 * std::sqrt(cpMean7 / (cpMean7 + std::pow(25.0, 7.0)));
  const double l50 = (lMean - 50.0) * (lMean - 50.0);
  const double sl = 1.0 + 0.015 * l50 / std::sqrt(20.0 + l50);
  const double sc = 1.0 + 0.045 * cpMean;
  const double sh = 1.0 + 0.015 * cpMean * t;
  // Couples chroma and hue differences, chiefly for blues near hue 275, so dC and dH must keep
  // their signs.
  const double rt = -std::sin(rad(2.0 * dTheta)) * rc;
  const double termL = dL / sl;
  const double termC = dC / sc;
  const double termH = dH / sh;
  // The last product may be negative, but rt never exceeds 2 in size, so the sum under the root
  // cannot fall below zero apart from rounding.
  return std::sqrt(termL * termL + termC * termC + termH * termH + rt * termC * termH);
}

// CIEDE2000 between two raster colours as `eye` sees them.
inline double Distance(Colour c1, Colour c2, Eye eye) {
  return Ciede2000(Seen(c1, eye), Seen(c2, eye));
}

// The smallest distance of the pair under the three dichromacies.
inline double WorstDichromatDistance(Colour c1, Colour c2) {
  // Normal vision takes no part in this minimum; a caller who needs it asks Distance for it.
  double worst = Distance(c1, c2, Eye::Protanopia);
  for (const Eye eye : Dichromacies) worst = std::min(worst, Distance(c1, c2, eye));
  return worst;
}

}  // namespace vision
