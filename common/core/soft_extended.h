#pragma once

// The x87 extended format in software: a sign, a 15-bit exponent and a
// 64-bit significand with its integer bit, laid out as the processor stores
// it. Every operation rounds as x87 does with precision control at 64 bits
// and round to nearest, ties to even (subnormal results, overflow to
// infinity, the default NaN and NaN propagation included), so that a target
// without that hardware (WebAssembly) computes the same bits.
#include <bit>  // std::countl_zero; this libc++ has no std::bit_cast
#include <compare>
#include <concepts>
#include <cstdint>
#include <limits>
#include <utility>

class SoftExtended {
 public:
  constexpr SoftExtended() = default;

  // Exact: every integer of up to 64 bits fits the significand.
  template <std::integral I>
  constexpr SoftExtended(I value) {  // NOLINT(google-explicit-constructor)
    const bool negative = value < 0;
    std::uint64_t magnitude = static_cast<std::uint64_t>(value);
    if (negative) magnitude = 0 - magnitude;
    *this = FromInteger(negative, magnitude);
  }

  // Exact: a double is a narrower format of the same kind.
  constexpr SoftExtended(double value)  // NOLINT(google-explicit-constructor)
      : SoftExtended(FromDouble(value)) {}

  // For literals only: the compiler's long double (113 bits in WebAssembly,
  // the hardware type natively), rounded to 64 bits, ties to even.
  consteval SoftExtended(long double value)  // NOLINT(google-explicit-constructor)
      : SoftExtended(FromLiteral(value)) {}

  static constexpr SoftExtended FromBits(std::uint16_t signAndExponent, std::uint64_t significand) {
    SoftExtended x;
    x.se_ = signAndExponent;
    x.sig_ = significand;
    return x;
  }
  constexpr std::uint16_t SignAndExponent() const { return se_; }
  constexpr std::uint64_t Significand() const { return sig_; }

  explicit operator double() const {
    // Fast path: a result in the double's normal range.
    const int field = se_ & 0x7fff;
    if (field >= 16383 - 1022 && field <= 16383 + 1023) {
      std::uint64_t fraction = sig_ >> 11;  // 53 bits, the top one implied
      const std::uint64_t below = sig_ & 0x7ff;
      std::uint64_t biased = static_cast<std::uint64_t>(field - 16383 + 1023);
      if (below > 0x400 || (below == 0x400 && (fraction & 1) != 0)) {
        if (++fraction >> 53 != 0) {
          fraction >>= 1;
          ++biased;
        }
      }
      if (biased < 0x7ff) {
        const std::uint64_t sign = static_cast<std::uint64_t>(se_ >> 15) << 63;
        return __builtin_bit_cast(double,
                                  sign | biased << 52 | (fraction & ~(std::uint64_t{1} << 52)));
      }
    }
    return ToDoubleGeneral();
  }
  // Toward zero, as a C++ conversion; out of range (or a NaN) gives
  // INT64_MIN, the processor's integer indefinite.
  explicit operator std::int64_t() const { return Truncated(); }
  explicit operator std::int32_t() const { return static_cast<std::int32_t>(Truncated()); }

  friend SoftExtended operator+(SoftExtended a, SoftExtended b) { return Add(a, b, false); }
  friend SoftExtended operator-(SoftExtended a, SoftExtended b) { return Add(a, b, true); }
  [[gnu::always_inline]] friend SoftExtended operator*(SoftExtended a, SoftExtended b) {
    // Fast path: normal operands, a normal result.
    const int fa = a.se_ & 0x7fff, fb = b.se_ & 0x7fff;
    if (fa != 0 && fb != 0 && fa != 0x7fff && fb != 0x7fff) {
      std::uint64_t high, low;
      Multiply(a.sig_, b.sig_, high, low);
      int field = fa + fb - 16383 + 1;
      if (high >> 63 == 0) {  // product below 2: one place up
        high = high << 1 | low >> 63;
        low <<= 1;
        --field;
      }
      if (RoundUp(low, high) && ++high == 0) {
        high = std::uint64_t{1} << 63;
        ++field;
      }
      if (field >= 1 && field < 0x7fff) {
        return FromBits(static_cast<std::uint16_t>(((a.se_ ^ b.se_) & 0x8000) | field), high);
      }
    }
    return MultiplyGeneral(a, b);
  }
  friend SoftExtended operator/(SoftExtended a, SoftExtended b);
  friend constexpr SoftExtended operator-(SoftExtended a) {
    a.se_ ^= 0x8000;
    return a;
  }
  SoftExtended& operator+=(SoftExtended b) { return *this = *this + b; }
  SoftExtended& operator-=(SoftExtended b) { return *this = *this - b; }
  SoftExtended& operator*=(SoftExtended b) { return *this = *this * b; }
  SoftExtended& operator/=(SoftExtended b) { return *this = *this / b; }

  // IEEE comparisons: a NaN is unordered, -0 equals +0.
  friend constexpr bool operator==(SoftExtended a, SoftExtended b) {
    if (a.IsNaN() || b.IsNaN()) return false;
    return a.Ordinal() == b.Ordinal();
  }
  friend constexpr std::partial_ordering operator<=>(SoftExtended a, SoftExtended b) {
    if (a.IsNaN() || b.IsNaN()) return std::partial_ordering::unordered;
    return a.Ordinal() <=> b.Ordinal();
  }

  constexpr bool IsNaN() const { return (se_ & 0x7fff) == 0x7fff && (sig_ << 1) != 0; }
  constexpr bool IsInf() const { return (se_ & 0x7fff) == 0x7fff && (sig_ << 1) == 0; }
  constexpr bool IsFinite() const { return (se_ & 0x7fff) != 0x7fff; }
  constexpr bool SignBit() const { return (se_ & 0x8000) != 0; }
  constexpr SoftExtended Abs() const { return FromBits(se_ & 0x7fff, sig_); }

  SoftExtended Sqrt() const;
  // To the nearest integral value, ties to even (nearbyint, frndint).
  SoftExtended NearbyInt() const;
  // To the nearest int64, ties to even (llrint, fistp); INT64_MIN beyond.
  std::int64_t LlRint() const;
  // m 2^e with |m| in [1/2, 1), as frexp; 0, infinities and NaNs unchanged.
  SoftExtended Frexp(int* exponent) const;

 private:
  // The full product of two 64-bit numbers, in 64-bit pieces alone (no
  // 128-bit type is native to WebAssembly).
  static constexpr void Multiply(std::uint64_t a, std::uint64_t b, std::uint64_t& high,
                                 std::uint64_t& low) {
    const std::uint64_t a0 = a & 0xffffffffu, a1 = a >> 32, b0 = b & 0xffffffffu, b1 = b >> 32;
    const std::uint64_t p00 = a0 * b0, p01 = a0 * b1, p10 = a1 * b0, p11 = a1 * b1;
    const std::uint64_t middle = (p00 >> 32) + (p01 & 0xffffffffu) + (p10 & 0xffffffffu);
    low = middle << 32 | (p00 & 0xffffffffu);
    high = p11 + (p01 >> 32) + (p10 >> 32) + (middle >> 32);
  }
  // Round to nearest, ties to even, given the 64 bits below the last kept
  // one (all there is below it: the fast paths are exact up to there).
  static constexpr bool RoundUp(std::uint64_t below, std::uint64_t kept) {
    constexpr std::uint64_t Half = std::uint64_t{1} << 63;
    return below > Half || (below == Half && (kept & 1) != 0);
  }

  [[gnu::always_inline]] static SoftExtended Add(SoftExtended a, SoftExtended b, bool subtract) {
    const int fa = a.se_ & 0x7fff, fb = b.se_ & 0x7fff;
    // Fast path: normal operands at most 63 places apart, a normal result;
    // the 128 bits of the two aligned significands hold the sum exactly.
    if (fa == 0 || fb == 0 || fa == 0x7fff || fb == 0x7fff) return AddGeneral(a, b, subtract);
    if (subtract) b.se_ ^= 0x8000;
    if (fa < fb || (fa == fb && a.sig_ < b.sig_)) {
      std::swap(a, b);
    }
    const int apart = (a.se_ & 0x7fff) - (b.se_ & 0x7fff);
    if (apart > 63) return AddGeneral(a, b, false);
    int field = a.se_ & 0x7fff;
    const std::uint64_t bHigh = b.sig_ >> apart;
    const std::uint64_t bLow = apart == 0 ? 0 : b.sig_ << (64 - apart);
    std::uint64_t high, low;
    if (((a.se_ ^ b.se_) & 0x8000) == 0) {
      high = a.sig_ + bHigh;
      low = bLow;
      if (high < a.sig_) {  // carried out: one place down (low's last bit is 0)
        low = low >> 1 | high << 63;
        high = high >> 1 | std::uint64_t{1} << 63;
        ++field;
      }
    } else {
      low = 0 - bLow;
      high = a.sig_ - bHigh - (bLow != 0 ? 1 : 0);
      if (high == 0) return AddGeneral(a, b, false);  // deep cancellation, or zero
      const int shift = std::countl_zero(high);
      if (shift != 0) {
        high = high << shift | low >> (64 - shift);
        low <<= shift;
        field -= shift;
      }
    }
    if (RoundUp(low, high) && ++high == 0) {
      high = std::uint64_t{1} << 63;
      ++field;
    }
    if (field < 1 || field >= 0x7fff) return AddGeneral(a, b, false);
    return FromBits(static_cast<std::uint16_t>((a.se_ & 0x8000) | field), high);
  }
  static SoftExtended AddGeneral(SoftExtended a, SoftExtended b, bool subtract);
  static SoftExtended MultiplyGeneral(SoftExtended a, SoftExtended b);
  double ToDoubleGeneral() const;
  std::int64_t Truncated() const;

  static constexpr SoftExtended FromInteger(bool negative, std::uint64_t magnitude) {
    if (magnitude == 0) return FromBits(negative ? 0x8000 : 0, 0);
    const int lead = 63 - std::countl_zero(magnitude);
    return FromBits(static_cast<std::uint16_t>((negative ? 0x8000 : 0) | (16383 + lead)),
                    magnitude << (63 - lead));
  }

  static constexpr SoftExtended FromDouble(double value) {
    const auto bits = __builtin_bit_cast(std::uint64_t, value);
    const std::uint16_t sign = (bits >> 63) != 0 ? 0x8000 : 0;
    const int exponent = static_cast<int>((bits >> 52) & 0x7ff);
    const std::uint64_t fraction = bits & ((std::uint64_t{1} << 52) - 1);
    constexpr std::uint64_t Top = std::uint64_t{1} << 63;
    if (exponent == 0x7ff) {
      // A NaN comes in quieted, as the processor's load does.
      const std::uint64_t quiet = fraction != 0 ? std::uint64_t{1} << 62 : 0;
      return FromBits(sign | 0x7fff, Top | quiet | fraction << 11);
    }
    if (exponent == 0) {
      if (fraction == 0) return FromBits(sign, 0);
      const int lead = 63 - std::countl_zero(fraction);  // value = fraction 2^-1074
      return FromBits(static_cast<std::uint16_t>(sign | (16383 - 1074 + lead)),
                      fraction << (63 - lead));
    }
    return FromBits(static_cast<std::uint16_t>(sign | (exponent - 1023 + 16383)),
                    Top | fraction << 11);
  }

  // Exact steps in the literal's own type: halvings and doublings, the
  // integer part and the remainder of a number below 2^64.
  static constexpr SoftExtended FromLiteral(long double value) {
    if (value != value) return FromBits(0x7fff, std::uint64_t{3} << 62);
    // A zero literal is taken as +0 (no constant sign test is available).
    const bool negative = value < 0;
    long double m = negative ? -value : value;
    if (m == 0) return FromBits(negative ? 0x8000 : 0, 0);
    if (m > 0x1.fffffffffffffffep16383L) return Signed(negative, 0x7fff, std::uint64_t{1} << 63);
    int exponent = 63;  // m 2^(exponent - 63) is the value
    while (m >= 0x1p64L) {
      m /= 2;
      ++exponent;
    }
    while (m < 0x1p63L) {
      m *= 2;
      --exponent;
    }
    // Only normal results: the literals of the programs are far from both
    // ends of the range.
    auto significand = static_cast<std::uint64_t>(m);
    const long double rest = m - static_cast<long double>(significand);
    if (rest > 0.5L || (rest == 0.5L && (significand & 1) != 0)) {
      if (++significand == 0) {
        significand = std::uint64_t{1} << 63;
        ++exponent;
      }
    }
    return Signed(negative, 16383 + exponent, significand);
  }
  static constexpr SoftExtended Signed(bool negative, int exponent, std::uint64_t significand) {
    return FromBits(static_cast<std::uint16_t>((negative ? 0x8000 : 0) | exponent), significand);
  }

  // Orders finite values and infinities like the numbers they are.
  constexpr __int128 Ordinal() const {
    const __int128 magnitude =
        static_cast<__int128>(static_cast<unsigned __int128>(se_ & 0x7fff) << 64 | sig_);
    if ((se_ & 0x7fff) == 0 && sig_ == 0) return 0;
    return SignBit() ? -magnitude : magnitude;
  }

  std::uint64_t sig_ = 0;
  std::uint16_t se_ = 0;
};

template <>
class std::numeric_limits<SoftExtended> {
 public:
  static constexpr bool is_specialized = true;
  static constexpr bool is_signed = true;
  static constexpr bool has_infinity = true;
  static constexpr bool has_quiet_NaN = true;
  static constexpr int digits = 64;
  static constexpr int radix = 2;
  static constexpr int min_exponent = -16381;
  static constexpr int max_exponent = 16384;
  static constexpr SoftExtended infinity() {
    return SoftExtended::FromBits(0x7fff, std::uint64_t{1} << 63);
  }
  static constexpr SoftExtended quiet_NaN() {
    return SoftExtended::FromBits(0x7fff, std::uint64_t{3} << 62);
  }
  static constexpr SoftExtended max() { return SoftExtended::FromBits(0x7ffe, ~std::uint64_t{0}); }
  static constexpr SoftExtended lowest() { return -max(); }
  static constexpr SoftExtended min() { return SoftExtended::FromBits(1, std::uint64_t{1} << 63); }
  static constexpr SoftExtended denorm_min() { return SoftExtended::FromBits(0, 1); }
  static constexpr SoftExtended epsilon() {
    return SoftExtended::FromBits(16383 - 63, std::uint64_t{1} << 63);
  }
};
