// The error bounds of the programs' own elementary functions, against a
// 113-bit reference (__float128 and libquadmath): exp over its whole range,
// weighted to where Wendor's net inputs lie, and the extended log and cos
// over the arguments Tarsil's Gaussian draws give them and beyond.
// Usage: math_accuracy [arguments per function]; fails when an error
// reaches one ulp.
#include <quadmath.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <random>

#include "common/core/extended_math.h"
#include "common/core/portable_math.h"

namespace {

// |got - reference| in units of the last place of the rounded reference
// (the subnormal spacing below the normal range of a double).
template <class Real>
double Ulps(Real got, __float128 reference) {
  const Real nearest = static_cast<Real>(reference);
  if (std::isinf(nearest)) return std::isinf(got) && (got > 0) == (nearest > 0) ? 0.0 : HUGE_VAL;
  const Real magnitude = std::fabs(nearest);
  const Real step = std::nextafter(magnitude, static_cast<Real>(HUGE_VAL)) - magnitude;
  return static_cast<double>(fabsq(static_cast<__float128>(got) - reference) /
                             static_cast<__float128>(step));
}

struct Worst {
  const char* name;
  double ulps = 0.0;
  __float128 at = 0;
  void Note(double error, __float128 x) {
    if (!(error <= ulps)) {
      ulps = error;
      at = x;
    }
  }
  bool Report() const {
    char text[64];
    quadmath_snprintf(text, sizeof text, "%.21Qg", at);
    std::printf("%-4s worst error %.4f ulp at %s\n", name, ulps, text);
    return ulps < 1.0;
  }
};

}  // namespace

int main(int argc, char** argv) {
  const long count = argc > 1 ? std::atol(argv[1]) : 10000000;
  std::mt19937_64 engine(20261221);
  std::uniform_real_distribution<double> near(-50.0, 50.0);
  std::uniform_real_distribution<double> whole(-745.2, 709.8);
  const auto grid = [&engine] { return static_cast<double>(engine() >> 11) * 0x1.0p-53; };

  Worst exp{"exp"}, log{"log"}, cos{"cos"};
  for (long i = 0; i < count; ++i) {
    const double x = i % 4 == 3 ? whole(engine) : near(engine);
    exp.Note(Ulps(portable::Exp(x), expq(x)), x);

    // Tarsil's draws: a nonzero uniform on the 2^-53 grid, an angle from
    // another; one argument in eight from a wider range.
    const double u = grid();
    const Extended l = i % 8 == 7 ? std::ldexp(static_cast<Extended>(u) + 0.5L, i % 4000 - 2000)
                                  : static_cast<Extended>(u);
    if (l > 0) log.Note(Ulps(portable::Log(l), logq(static_cast<__float128>(l))), l);
    const Extended a = i % 8 == 7 ? (static_cast<Extended>(grid()) - 0.5L) * 200.0L
                                  : static_cast<Extended>(grid()) * 6.283185307L;
    cos.Note(Ulps(portable::Cos(a), cosq(static_cast<__float128>(a))), a);
  }
  std::printf("%ld arguments per function\n", count);
  const bool good = exp.Report() & log.Report() & cos.Report();
  return good ? 0 : 1;
}
