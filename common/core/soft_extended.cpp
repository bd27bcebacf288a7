#include "common/core/soft_extended.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

using U128 = unsigned __int128;

constexpr int Bias = 16383;
constexpr int MaxField = 0x7fff;
constexpr std::uint64_t Top = std::uint64_t{1} << 63;
constexpr std::uint64_t Quiet = std::uint64_t{1} << 62;
// Invalid operations give the processor's default NaN, the negative "real
// indefinite".
constexpr SoftExtended DefaultNaN = SoftExtended::FromBits(0xffff, Top | Quiet);

struct Parts {
  bool negative;
  int field;                  // the biased exponent as stored
  std::uint64_t significand;  // value = significand 2^(Low())
  // The exponent of the significand's lowest bit; a subnormal has field 0
  // but the scale of field 1.
  int Low() const { return (field == 0 ? 1 : field) - Bias - 63; }
  bool IsZero() const { return field == 0 && significand == 0; }
};

Parts Split(SoftExtended x) { return {x.SignBit(), x.SignAndExponent() & 0x7fff, x.Significand()}; }

SoftExtended Make(bool negative, int field, std::uint64_t significand) {
  return SoftExtended::FromBits(static_cast<std::uint16_t>((negative ? 0x8000 : 0) | field),
                                significand);
}

int TopBit(U128 m) {
  const auto high = static_cast<std::uint64_t>(m >> 64);
  if (high != 0) return 127 - std::countl_zero(high);
  return 63 - std::countl_zero(static_cast<std::uint64_t>(m));
}

// m shifted right, any bit shifted out kept in the lowest bit (a sticky
// "jam"), so that rounding later still sees that something was there.
U128 ShiftRightJam(U128 m, int shift) {
  if (shift <= 0) return m;
  if (shift >= 128) return m != 0 ? 1 : 0;
  const U128 lost = m & ((U128{1} << shift) - 1);
  return m >> shift | (lost != 0 ? 1 : 0);
}

// The value m 2^low (plus something below m's last bit when sticky),
// rounded to nearest, ties to even, into a format with `bits` significand
// bits (the top one explicit), a field of `maxField` for infinity and
// `bias`. Returns the field and the significand; the caller lays them out.
struct Rounded {
  int field;
  std::uint64_t significand;
};
Rounded RoundTo(U128 m, int low, bool sticky, int bits, int bias, int maxField) {
  const int top = TopBit(m);
  const int lead = low + top;  // the exponent of the leading bit
  // The exponent of the result's last bit: normal, or pinned for a
  // subnormal.
  const int last = std::max(lead - (bits - 1), 1 - bias - (bits - 1));
  if (lead + bias >= maxField) return {maxField, 0};
  // Two bits below the last: a half bit and a jam of everything further.
  const int shift = last - 2 - low;
  U128 kept = shift >= 0 ? ShiftRightJam(m, shift) : m << -shift;
  if (sticky) kept |= 1;
  const auto below = static_cast<unsigned>(kept & 3);
  U128 significand = kept >> 2;
  if (below > 2 || (below == 2 && (significand & 1) != 0)) ++significand;
  int field = last + (bits - 1) + bias;
  if (significand >> bits != 0) {  // rounded up to the next power of two
    significand >>= 1;
    ++field;
  }
  if (significand >> (bits - 1) == 0) field = 0;  // still subnormal (or zero)
  if (field >= maxField) return {maxField, 0};
  return {field, static_cast<std::uint64_t>(significand)};
}

SoftExtended Pack(bool negative, U128 m, int low, bool sticky) {
  if (m == 0) return Make(negative, 0, 0);
  const Rounded r = RoundTo(m, low, sticky, 64, Bias, MaxField);
  if (r.field == MaxField) return Make(negative, MaxField, Top);
  return Make(negative, r.field, r.significand);
}

bool IsSignaling(Parts p) { return (p.significand & Quiet) == 0; }

// A NaN operand decides the result, quieted; of two NaNs the larger
// significand wins, a quiet one before a signaling one.
SoftExtended PropagateNaN(SoftExtended a, SoftExtended b) {
  const auto quieted = [](SoftExtended x) {
    return SoftExtended::FromBits(x.SignAndExponent(), x.Significand() | Quiet);
  };
  if (!a.IsNaN()) return quieted(b);
  if (!b.IsNaN()) return quieted(a);
  const Parts pa = Split(a), pb = Split(b);
  if (IsSignaling(pa) != IsSignaling(pb)) return IsSignaling(pa) ? b : a;
  const std::uint64_t sa = pa.significand | Quiet, sb = pb.significand | Quiet;
  if (sa != sb) return quieted(sa > sb ? a : b);
  return quieted(pa.negative ? b : a);
}

// (high 2^64 + low) / divisor for high < divisor and a divisor with its top
// bit set, in two steps of long division by 32-bit digits (Knuth's
// algorithm D) with 64-bit arithmetic alone: a 128-bit division is a slow
// library call, in WebAssembly above all.
std::uint64_t DivideWide(std::uint64_t high, std::uint64_t low, std::uint64_t divisor,
                         std::uint64_t& remainder) {
  constexpr std::uint64_t Digit = std::uint64_t{1} << 32;
  const std::uint64_t d1 = divisor >> 32, d0 = divisor & 0xffffffffu;
  const std::uint64_t n1 = low >> 32, n0 = low & 0xffffffffu;
  // Each digit estimated from the divisor's upper digit, then corrected
  // (at most twice) against the lower one.
  std::uint64_t q1 = high / d1;
  std::uint64_t rest = high - q1 * d1;
  while (q1 >= Digit || q1 * d0 > (rest << 32) + n1) {
    --q1;
    rest += d1;
    if (rest >= Digit) break;
  }
  const std::uint64_t middle = (high << 32) + n1 - q1 * divisor;  // exact modulo 2^64
  std::uint64_t q0 = middle / d1;
  rest = middle - q0 * d1;
  while (q0 >= Digit || q0 * d0 > (rest << 32) + n0) {
    --q0;
    rest += d1;
    if (rest >= Digit) break;
  }
  remainder = (middle << 32) + n0 - q0 * divisor;
  return q1 << 32 | q0;
}

// The significand moved up to its top bit, for subnormal operands.
void Normalize(std::uint64_t& significand, int& low) {
  const int shift = std::countl_zero(significand);
  significand <<= shift;
  low -= shift;
}

}  // namespace

SoftExtended SoftExtended::AddGeneral(SoftExtended a, SoftExtended b, bool subtract) {
  // A NaN keeps its sign through a subtraction.
  if (a.IsNaN() || b.IsNaN()) return PropagateNaN(a, b);
  if (subtract) b = -b;
  Parts pa = Split(a), pb = Split(b);
  if (a.IsInf() || b.IsInf()) {
    if (a.IsInf() && b.IsInf() && pa.negative != pb.negative) return DefaultNaN;
    return a.IsInf() ? a : b;
  }
  if (pa.IsZero() && pb.IsZero()) return Make(pa.negative && pb.negative, 0, 0);
  if (pb.IsZero()) return a;
  if (pa.IsZero()) return b;
  // a the larger in magnitude; fields, then significands, order them.
  if (pa.field < pb.field || (pa.field == pb.field && pa.significand < pb.significand)) {
    std::swap(pa, pb);
  }
  // 63 bits of room below a's significand: nothing is lost unless the
  // operands are over 63 binary places apart, and then the jam keeps the
  // rounding right (the result loses at most one leading bit).
  const U128 ma = U128{pa.significand} << 63;
  const U128 mb = ShiftRightJam(U128{pb.significand} << 63, pa.Low() - pb.Low());
  const int low = pa.Low() - 63;
  if (pa.negative == pb.negative) return Pack(pa.negative, ma + mb, low, false);
  const U128 difference = ma - mb;
  if (difference == 0) return Make(false, 0, 0);
  return Pack(pa.negative, difference, low, false);
}

SoftExtended SoftExtended::MultiplyGeneral(SoftExtended a, SoftExtended b) {
  if (a.IsNaN() || b.IsNaN()) return PropagateNaN(a, b);
  const Parts pa = Split(a), pb = Split(b);
  const bool negative = pa.negative != pb.negative;
  if (a.IsInf() || b.IsInf()) {
    if (pa.IsZero() || pb.IsZero()) return DefaultNaN;
    return Make(negative, MaxField, Top);
  }
  if (pa.IsZero() || pb.IsZero()) return Make(negative, 0, 0);
  return Pack(negative, U128{pa.significand} * pb.significand, pa.Low() + pb.Low(), false);
}

SoftExtended operator/(SoftExtended a, SoftExtended b) {
  if (a.IsNaN() || b.IsNaN()) return PropagateNaN(a, b);
  const Parts pa = Split(a), pb = Split(b);
  const bool negative = pa.negative != pb.negative;
  if (a.IsInf()) return b.IsInf() ? DefaultNaN : Make(negative, MaxField, Top);
  if (b.IsInf()) return Make(negative, 0, 0);
  if (pb.IsZero()) return pa.IsZero() ? DefaultNaN : Make(negative, MaxField, Top);
  if (pa.IsZero()) return Make(negative, 0, 0);
  std::uint64_t sa = pa.significand, sb = pb.significand;
  int la = pa.Low(), lb = pb.Low();
  Normalize(sa, la);
  Normalize(sb, lb);
  // A quotient of 64 or 65 bits, then two more by long division.
  // sa 2^64 / sb, whose quotient has a 65th bit when sa >= sb.
  std::uint64_t rest = 0;
  U128 quotient =
      sa < sb ? DivideWide(sa, 0, sb, rest) : U128{1} << 64 | DivideWide(sa - sb, 0, sb, rest);
  U128 remainder = rest;
  for (int i = 0; i < 2; ++i) {
    remainder <<= 1;
    quotient <<= 1;
    if (remainder >= sb) {
      remainder -= sb;
      quotient |= 1;
    }
  }
  return Pack(negative, quotient, la - 64 - 2 - lb, remainder != 0);
}

SoftExtended SoftExtended::Sqrt() const {
  if (IsNaN()) return PropagateNaN(*this, *this);
  const Parts p = Split(*this);
  if (p.IsZero()) return *this;
  if (p.negative) return DefaultNaN;
  if (IsInf()) return *this;
  std::uint64_t s = p.significand;
  int low = p.Low();
  Normalize(s, low);
  // An even exponent, then 62 more bits (even) below: sqrt(n) has 63 bits.
  U128 wide = s;
  if (low % 2 != 0) {
    wide <<= 1;
    --low;
  }
  const U128 n = wide << 62;
  low -= 62;
  // The double's square root is within a few thousand of the integer one;
  // a Newton step brings it within one.
  auto root = static_cast<U128>(std::sqrt(static_cast<double>(n)));
  root = (root + n / root) / 2;
  while (root * root > n) --root;
  while ((root + 1) * (root + 1) <= n) ++root;
  U128 remainder = n - root * root;
  // Three more bits, digit by digit: (2r + b)^2 <= 4n.
  for (int i = 0; i < 3; ++i) {
    const U128 candidate = 4 * root + 1;
    remainder *= 4;
    root *= 2;
    low -= 2;
    if (remainder >= candidate) {
      remainder -= candidate;
      root += 1;
    }
  }
  return Pack(false, root, low / 2, remainder != 0);
}

double SoftExtended::ToDoubleGeneral() const {
  const Parts p = Split(*this);
  const std::uint64_t sign = p.negative ? Top : 0;
  const auto make = [sign](std::uint64_t field, std::uint64_t fraction) {
    return __builtin_bit_cast(double, sign | field << 52 | fraction);
  };
  if (IsNaN()) return make(0x7ff, ((p.significand | Quiet) >> 11) & ((std::uint64_t{1} << 52) - 1));
  if (IsInf()) return make(0x7ff, 0);
  if (p.IsZero()) return make(0, 0);
  const Rounded r = RoundTo(p.significand, p.Low(), false, 53, 1023, 0x7ff);
  if (r.field == 0x7ff) return make(0x7ff, 0);
  return make(static_cast<std::uint64_t>(r.field), r.significand & ((std::uint64_t{1} << 52) - 1));
}

std::int64_t SoftExtended::Truncated() const {
  constexpr std::int64_t Indefinite = std::numeric_limits<std::int64_t>::min();
  if (!IsFinite()) return Indefinite;
  const Parts p = Split(*this);
  const int low = p.Low();
  if (low <= -64) return 0;
  if (low > 0) return Indefinite;
  const std::uint64_t magnitude = p.significand >> -low;
  if (magnitude > (std::uint64_t{1} << 63) - (p.negative ? 0 : 1)) return Indefinite;
  return p.negative ? static_cast<std::int64_t>(0 - magnitude)
                    : static_cast<std::int64_t>(magnitude);
}

namespace {

// |x| rounded to an integer, ties to even, for a finite x with low < 0.
U128 RoundedMagnitude(Parts p) {
  const int shift = -p.Low();
  if (shift > 66) return 0;  // below one half
  const U128 kept =
      shift >= 2 ? ShiftRightJam(p.significand, shift - 2) : U128{p.significand} << (2 - shift);
  const auto below = static_cast<unsigned>(kept & 3);
  U128 integer = kept >> 2;
  if (below > 2 || (below == 2 && (integer & 1) != 0)) ++integer;
  return integer;
}

}  // namespace

SoftExtended SoftExtended::NearbyInt() const {
  if (IsNaN()) return PropagateNaN(*this, *this);
  const Parts p = Split(*this);
  if (!IsFinite() || p.Low() >= 0 || p.IsZero()) return *this;
  const U128 integer = RoundedMagnitude(p);
  if (integer == 0) return Make(p.negative, 0, 0);
  return Pack(p.negative, integer, 0, false);
}

std::int64_t SoftExtended::LlRint() const {
  constexpr std::int64_t Indefinite = std::numeric_limits<std::int64_t>::min();
  if (!IsFinite()) return Indefinite;
  const Parts p = Split(*this);
  if (p.Low() >= 0) return Truncated();  // already whole
  const U128 integer = RoundedMagnitude(p);
  if (integer > (U128{1} << 63) - (p.negative ? 0 : 1)) return Indefinite;
  const auto magnitude = static_cast<std::uint64_t>(integer);
  return p.negative ? static_cast<std::int64_t>(0 - magnitude)
                    : static_cast<std::int64_t>(magnitude);
}

SoftExtended SoftExtended::Frexp(int* exponent) const {
  *exponent = 0;
  if (IsNaN()) return PropagateNaN(*this, *this);
  const Parts p = Split(*this);
  if (!IsFinite() || p.IsZero()) return *this;
  std::uint64_t s = p.significand;
  int low = p.Low();
  Normalize(s, low);
  *exponent = low + 64;
  return Make(p.negative, Bias - 1, s);
}
