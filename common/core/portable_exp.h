#pragma once

#include <cstdint>

// exp(x) as one fixed sequence of IEEE double operations, written once for
// any lane type: a double, or a vector of doubles (GCC/Clang vector
// extensions) with its matching vector of std::uint64_t. Every lane of a
// vector goes through the very operations the scalar form performs, so the
// two give the same bits, on any processor and in WebAssembly, as long as
// nothing fuses a multiply and an add (-ffp-contract=off).
//
// x = k ln2 + r with |r| <= ln2 / 2 (ln2 in two parts, Cody and Waite),
// exp(r) from its Taylor polynomial of degree 13 (no division, so the
// vector form is not held up by the divider), then 2^k applied in two
// halves so that overflow to infinity and gradual underflow come out of one
// final rounding. Error below 0.9 ulp over the whole range (checked against a 113-bit reference
// over 10^7 arguments by the exp_accuracy tool); exp(0) = 1, overflow gives +inf, underflow 0 or a
// subnormal, a NaN stays a NaN.
namespace portable {

namespace exp_constants {
inline constexpr double Lowest = -746.0;  // exp rounds to 0 below about -745.13
inline constexpr double Highest = 710.0;  // and to +inf above about 709.78
inline constexpr double InvLn2 = 0x1.71547652b82fep0;
// 1.5 * 2^52: adding it rounds a value below 2^51 to an integer in the
// low bits of the sum.
inline constexpr double Shifter = 0x1.8p52;
// ln2 in two parts; the first has 32 significant bits, so k * Ln2Hi is exact.
inline constexpr double Ln2Hi = 0x1.62e42feep-1;
inline constexpr double Ln2Lo = 0x1.a39ef35793c76p-33;
// 1 / n! for n = 3..13, rounded to double: the Taylor series of exp(r)
// from its cubic term on, cut where the next term is below 2^-60 of the
// result for |r| <= ln2 / 2.
inline constexpr double C3 = 0x1.5555555555555p-3;
inline constexpr double C4 = 0x1.5555555555555p-5;
inline constexpr double C5 = 0x1.1111111111111p-7;
inline constexpr double C6 = 0x1.6c16c16c16c17p-10;
inline constexpr double C7 = 0x1.a01a01a01a01ap-13;
inline constexpr double C8 = 0x1.a01a01a01a01ap-16;
inline constexpr double C9 = 0x1.71de3a556c734p-19;
inline constexpr double C10 = 0x1.27e4fb7789f5cp-22;
inline constexpr double C11 = 0x1.ae64567f544e4p-26;
inline constexpr double C12 = 0x1.1eed8eff8d898p-29;
inline constexpr double C13 = 0x1.6124613a86d09p-33;
}  // namespace exp_constants

// Replaces each of x[0..Ways-1] by its exp. Real is double or a vector of
// doubles, Bits the unsigned 64-bit integer of the same shape. Each step is
// taken for all the values before the next step, so that several
// independent chains of operations sit side by side in the processor's
// window (each chain alone is long enough to leave it idle). The loops over
// the values are unrolled by pragma, as -O2 would not, so that the values
// stay in registers. By reference, so that vector types never cross a
// function boundary by value.
template <class Real, class Bits, int Ways>
[[gnu::always_inline]] inline void ExpSideBySide(Real (&x)[Ways]) {
  using namespace exp_constants;
  Real v[Ways], k[Ways], hi[Ways], lo[Ways], r[Ways], t[Ways], p[Ways], y[Ways];
  Bits biased[Ways];
#pragma GCC unroll 4
  // The first test lets a NaN through unchanged.
  for (int u = 0; u < Ways; ++u) v[u] = x[u] < Lowest ? Real{} + Lowest : x[u];
#pragma GCC unroll 4
  for (int u = 0; u < Ways; ++u) v[u] = v[u] > Highest ? Real{} + Highest : v[u];

#pragma GCC unroll 4
  for (int u = 0; u < Ways; ++u) {
    const Real shifted = v[u] * InvLn2 + Shifter;
    k[u] = shifted - Shifter;
    // k as an integer, plus 2048 so that it is positive (k lies in -1077..1025).
    biased[u] = __builtin_bit_cast(Bits, shifted) - __builtin_bit_cast(std::uint64_t, Shifter) +
                std::uint64_t{2048};
  }
#pragma GCC unroll 4
  for (int u = 0; u < Ways; ++u) hi[u] = v[u] - k[u] * Ln2Hi;
#pragma GCC unroll 4
  for (int u = 0; u < Ways; ++u) lo[u] = k[u] * Ln2Lo;
#pragma GCC unroll 4
  for (int u = 0; u < Ways; ++u) r[u] = hi[u] - lo[u];
#pragma GCC unroll 4
  // exp(r) = 1 + (r + r^2 (1/2 + r p(r))), p by Estrin's scheme: short
  // chains of dependent operations, so that neighbouring lanes and calls
  // overlap. The linear term is taken as hi - lo, not as the rounded r; the
  // last two operations carry the rounding that matters.
  for (int u = 0; u < Ways; ++u) t[u] = r[u] * r[u];
#pragma GCC unroll 4
  for (int u = 0; u < Ways; ++u) {
    const Real t2 = t[u] * t[u];
    const Real a0 = C3 + C4 * r[u];
    const Real a1 = C5 + C6 * r[u];
    const Real a2 = C7 + C8 * r[u];
    const Real a3 = C9 + C10 * r[u];
    const Real a4 = C11 + C12 * r[u];
    const Real b0 = a0 + a1 * t[u];
    const Real b1 = a2 + a3 * t[u];
    const Real b2 = a4 + C13 * t[u];
    p[u] = (b0 + b1 * t2) + b2 * (t2 * t2);
  }
#pragma GCC unroll 4
  for (int u = 0; u < Ways; ++u) y[u] = 1.0 + (hi[u] - (lo[u] - t[u] * (0.5 + r[u] * p[u])));

#pragma GCC unroll 4
  // 2^k as 2^k1 * 2^k2, k1 = floor((k + 2048) / 2) - 1024 and k2 = k - k1:
  // both are normal numbers, y * 2^k1 is exact, and only the second product
  // rounds (to infinity, to a subnormal or to zero where exp does).
  for (int u = 0; u < Ways; ++u) {
    const Bits half = biased[u] >> 1;
    const Real scale1 = __builtin_bit_cast(Real, (half - std::uint64_t{1}) << 52);
    const Real scale2 = __builtin_bit_cast(Real, (biased[u] - half - std::uint64_t{1}) << 52);
    x[u] = (y[u] * scale1) * scale2;
  }
}

// Replaces x by exp(x); Real and Bits as above.
template <class Real, class Bits>
[[gnu::always_inline]] inline void ExpInPlace(Real& x) {
  Real one[1] = {x};
  ExpSideBySide<Real, Bits, 1>(one);
  x = one[0];
}

}  // namespace portable
