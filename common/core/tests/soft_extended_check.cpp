// The software extended format against the processor's, bit for bit: every
// operation on random and edge operands (subnormals, ties, cancellations,
// results near underflow and overflow, infinities and NaNs). The argument is
// the number of operands per operation; any difference fails the run.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "common/core/soft_extended.h"

namespace {

// The exponent field of 1.0: a normal number with field f has the magnitude sig / 2^63 * 2^(f -
// Bias).
constexpr int Bias = 16383;
// The explicit integer bit, which this format stores, unlike a double.
constexpr std::uint64_t Top = std::uint64_t{1} << 63;

// An extended value as its raw fields: se holds the sign in bit 15 and the exponent field below
// it. Comparing these instead of the numbers tells -0 from +0 and lets two identical NaNs count as
// equal.
struct Bits {
  std::uint16_t se;
  std::uint64_t sig;
  bool operator==(const Bits&) const = default;
};

// Reads just the ten bytes that carry the value, in the x87 little-endian layout, so the padding
// of a long double can't cause a difference.
Bits Of(long double x) {
  std::uint64_t sig;
  std::uint16_t se;
  std::memcpy(&sig, &x, 8);
  std::memcpy(&se, reinterpret_cast<const char*>(&x) + 8, 2);
  return {se, sig};
}
Bits Of(SoftExtended x) { return {x.SignAndExponent(), x.Significand()}; }

long double Hard(Bits b) {
  long double x = 0;
  std::memcpy(&x, &b.sig, 8);
  std::memcpy(reinterpret_cast<char*>(&x) + 8, &b.se, 2);
  return x;
}
SoftExtended Soft(Bits b) { return SoftExtended::FromBits(b.se, b.sig); }

// Draws the operands from one generator that all the operations share, so an added or removed draw
// changes every operand after it.
class Operands {
 public:
  explicit Operands(std::uint64_t seed) : rng_(seed) {}

  std::uint64_t Word() { return rng_(); }
  // n must be positive; the result lies in 0 to n - 1.
  int Below(int n) { return static_cast<int>(rng_() % static_cast<std::uint64_t>(n)); }

  // Significands with few set bits below the top make exact results, ties
  // and carries common; dense ones exercise the sticky bits.
  std::uint64_t Significand() {
    switch (Below(4)) {
      case 0: return Word();
      case 1: {
        const int bits = 1 + Below(64);
        // Leaves random bits in the top places only: bits = 3 shifts by 61 and clears the low 61
        // bits.
        return bits == 64 ? Word() : Word() << (64 - bits);
      }
      // A shift by k leaves k zeros at the top, which the inversion turns into at least k ones.
      case 2: return ~(Word() >> Below(64));  // long runs of ones: carries
      default: return Word() >> Below(64) << Below(64);
    }
  }

  // A valid encoding with the given field: the integer bit set exactly when
  // the field is nonzero.
  Bits WithField(int field, bool negative) {
    // Target can ask for fields below 0 or above 0x7fff; they end up as subnormals or zeros, and
    // as infinities or NaNs.
    field = std::max(0, std::min(field, 0x7fff));
    std::uint64_t sig = Significand();
    sig = field == 0 ? sig & ~Top : sig | Top;
    if (field == 0x7fff && Below(3) == 0) sig = Top;  // infinity
    return {static_cast<std::uint16_t>((negative ? 0x8000 : 0) | field), sig};
  }

  Bits Special() {
    // In pairs of signs for the most part: zeros, infinities, quiet and signalling NaNs, the
    // smallest subnormal, the smallest normal, then the largest subnormal, the largest finite
    // values, 1, 0.5 and -1.
    static const std::vector<Bits> specials = {
        {0, 0},
        {0x8000, 0},
        {0x7fff, Top},
        {0xffff, Top},
        {0x7fff, Top | (std::uint64_t{1} << 62)},
        {0xffff, Top | (std::uint64_t{3} << 62)},
        {0x7fff, Top | 1},
        {0xffff, Top | 12345},
        {0, 1},
        {0x8000, 1},
        {1, Top},
        {0x8001, Top},
        {0, Top - 1},
        {0x7ffe, ~std::uint64_t{0}},
        {0xfffe, ~std::uint64_t{0}},
        {Bias, Top},
        {Bias - 1, Top},
        {0x8000 | Bias, Top},
    };
    return specials[static_cast<std::size_t>(Below(static_cast<int>(specials.size())))];
  }

  Bits Any() {
    const bool negative = Below(2) == 0;
    switch (Below(6)) {
      case 0: return Special();
      case 1: return WithField(Below(0x8000), negative);
      case 2: return WithField(Below(140), negative);  // subnormal and just above
      case 3: return WithField(0x7fff - Below(140), negative);
      // Two of the six draws come here, with exponents from -70 to 69.
      default: return WithField(Bias - 70 + Below(140), negative);  // ordinary magnitudes
    }
  }

  // A second operand related to the first as the operation makes
  // interesting: close in exponent (cancellation, alignment by up to 70
  // places), or placing the result near underflow or overflow.
  Bits Partner(Bits a, const std::vector<int>& offsets) {
    // One partner in five is unrelated to a, so that pairings the offsets don't aim at occur as
    // well.
    if (Below(5) == 0) return Any();
    const int field = a.se & 0x7fff;
    const int offset = offsets[static_cast<std::size_t>(Below(static_cast<int>(offsets.size())))];
    return WithField(Target(field, offset), Below(2) == 0);
  }

 private:
  int Target(int field, int offset) {
    // From -70 to 70, a little more than the 64 bits of a significand, so the smaller operand of a
    // sum can also be shifted out entirely and matter only to the rounding.
    const int near = Below(141) - 70;
    switch (offset) {
      case 0: return field + near;                   // alignment and cancellation
      // A product's field is about a + b - Bias, which comes to near here, around 0. In the same
      // way case 2 gives 0x7ffe + near. A quotient's field is about a - b + Bias, which gives
      // -near in case 3 and 0x7ffe - near in case 4.
      case 1: return Bias - field + near;            // a product near underflow
      case 2: return 0x7ffe + Bias - field + near;   // a product near overflow
      case 3: return field + Bias + near;            // a quotient near underflow
      default: return field + Bias - 0x7ffe + near;  // a quotient near overflow
    }
  }

  std::mt19937_64 rng_;
};

struct Tally {
  std::string name;
  long long count = 0;
  long long wrong = 0;
};

template <class... Args>
void Mismatch(Tally& t, const char* format, Args... args) {
  // Every difference is counted, but only the first five of an operation are printed. The
  // arguments must match the conversions in format.
  if (++t.wrong <= 5) {
    std::printf("  %s: ", t.name.c_str());
    std::printf(format, args...);
    std::printf("\n");
  }
}

void Binary(Tally& t, Operands& in, long long n, const std::vector<int>& offsets,
            long double (*hard)(long double, long double),
            SoftExtended (*soft)(SoftExtended, SoftExtended)) {
  for (long long i = 0; i < n; ++i) {
    const Bits a = in.Any();
    const Bits b = in.Partner(a, offsets);
    // The processor's result is the reference. The patterns must agree in full, including the sign
    // of a zero and the sign and payload of a NaN.
    const Bits want = Of(hard(Hard(a), Hard(b)));
    const Bits got = Of(soft(Soft(a), Soft(b)));
    ++t.count;
    if (!(want == got)) {
      Mismatch(t, "%04x:%016llx, %04x:%016llx -> %04x:%016llx, soft %04x:%016llx", a.se,
               static_cast<unsigned long long>(a.sig), b.se, static_cast<unsigned long long>(b.sig),
               want.se, static_cast<unsigned long long>(want.sig), got.se,
               static_cast<unsigned long long>(got.sig));
    }
  }
}

// Unary operations and conversions: an operand maker, the two results as
// 128-bit patterns (wide enough for every result kind).
struct Pair {
  unsigned __int128 want, got;
};
// Each call of one draws its own operand and returns both results, so a mismatch can show the two
// patterns but not the operand.
void Unary(Tally& t, long long n, const std::function<Pair()>& one) {
  for (long long i = 0; i < n; ++i) {
    const Pair p = one();
    ++t.count;
    if (p.want != p.got) {
      Mismatch(
          t, "want %016llx%016llx, soft %016llx%016llx",
          static_cast<unsigned long long>(p.want >> 64), static_cast<unsigned long long>(p.want),
          static_cast<unsigned long long>(p.got >> 64), static_cast<unsigned long long>(p.got));
    }
  }
}

// The sign and exponent go into bits 64 to 79, above the significand; the bits from 80 up stay
// zero.
unsigned __int128 Wide(Bits b) { return static_cast<unsigned __int128>(b.se) << 64 | b.sig; }
unsigned __int128 Wide(double d) {
  std::uint64_t u;
  std::memcpy(&u, &d, 8);
  return u;
}
unsigned __int128 Wide(std::int64_t v) { return static_cast<std::uint64_t>(v); }

}  // namespace

int main(int argc, char** argv) {
  // With a count of 0 or less the loops don't run, and only the literals are compared.
  const long long n = argc > 1 ? std::atoll(argv[1]) : 100000;
  // The seed is fixed, so the same build run with the same count meets the same operands again.
  Operands in(20261221);
  std::vector<Tally> tallies;
  const auto tally = [&tallies](const char* name) -> Tally& {
    tallies.push_back({name});
    return tallies.back();
  };
  // Must come before the first tally: the lambda returns references into the vector, which a
  // reallocation would leave dangling. The 14 tallies below fit into the 32 places.
  tallies.reserve(32);

  // The entries are the cases of Operands::Target, and a repeated one is drawn more often: three
  // in four here ask for close exponents.
  const std::vector<int> additive = {0, 0, 0, 1};
  const std::vector<int> multiplicative = {1, 1, 2, 3, 4, 0};
  Binary(
      tally("add"), in, n, additive, [](long double a, long double b) { return a + b; },
      [](SoftExtended a, SoftExtended b) { return a + b; });
  Binary(
      tally("subtract"), in, n, additive, [](long double a, long double b) { return a - b; },
      [](SoftExtended a, SoftExtended b) { return a - b; });
  Binary(
      tally("multiply"), in, n, multiplicative, [](long double a, long double b) { return a * b; },
      [](SoftExtended a, SoftExtended b) { return a * b; });
  Binary(
      tally("divide"), in, n, multiplicative, [](long double a, long double b) { return a / b; },
      [](SoftExtended a, SoftExtended b) { return a / b; });
  // Comparisons as a small code, one bit per operator.
  Binary(
      tally("compare"), in, n, additive,
      [](long double a, long double b) {
        // Less gives 1 + 8 + 16 = 25, equal 2 + 8 + 32 = 42, greater 4 + 16 + 32 = 52, and an
        // unordered pair with a NaN only 16. Returning the code as an extended number lets Binary
        // compare it like any other result.
        return static_cast<long double>((a < b) + 2 * (a == b) + 4 * (a > b) + 8 * (a <= b) +
                                        16 * (a != b) + 32 * (a >= b));
      },
      [](SoftExtended a, SoftExtended b) {
        return SoftExtended((a < b) + 2 * (a == b) + 4 * (a > b) + 8 * (a <= b) + 16 * (a != b) +
                            32 * (a >= b));
      });

  Unary(tally("sqrt"), n, [&] {
    const Bits a = in.Any();
    return Pair{Wide(Of(std::sqrt(Hard(a)))), Wide(Of(Soft(a).Sqrt()))};
  });
  Unary(tally("nearbyint"), n, [&] {
    Bits a = in.Any();
    // Exponents from -3 to 66: from values that round to 0 or 1, through those with ties, to those
    // from 2^63 up, which have no fraction bits left.
    if (in.Below(2) == 0) a = in.WithField(Bias - 3 + in.Below(70), in.Below(2) == 0);
    return Pair{Wide(Of(std::nearbyint(Hard(a)))), Wide(Of(Soft(a).NearbyInt()))};
  });
  Unary(tally("frexp"), n, [&] {
    const Bits a = in.Any();
    int e1 = 0, e2 = 0;
    const Bits want = Of(std::frexp(Hard(a), &e1));
    const Bits got = Of(Soft(a).Frexp(&e2));
    // The exponent is folded into bits 96 to 127, clear of the 80 bits of the fraction, so one
    // comparison covers both results. The cast to unsigned comes first to keep a negative exponent
    // from spreading its sign into the higher bits of the wide type.
    return Pair{Wide(want) ^ (static_cast<unsigned __int128>(static_cast<unsigned>(e1)) << 96),
                Wide(got) ^ (static_cast<unsigned __int128>(static_cast<unsigned>(e2)) << 96)};
  });
  Unary(tally("llrint"), n, [&] {
    const Bits a = in.WithField(Bias - 3 + in.Below(70), in.Below(2) == 0);
    // The cast picks the int64 overload of Wide: where std::int64_t is long, a long long would fit
    // the double overload equally well and be ambiguous.
    return Pair{Wide(static_cast<std::int64_t>(std::llrint(Hard(a)))), Wide(Soft(a).LlRint())};
  });
  Unary(tally("to int64"), n, [&] {
    // Inside the range only: beyond it the C++ conversion is undefined.
    const Bits a = in.WithField(Bias - 3 + in.Below(66), in.Below(2) == 0);
    // The largest field drawn is Bias - 3 + 65 = Bias + 62, which keeps magnitudes below 2^63. A
    // pair of zeros counts as agreement.
    if (std::fabs(Hard(a)) >= 0x1p63L) return Pair{0, 0};
    return Pair{Wide(static_cast<std::int64_t>(Hard(a))), Wide(static_cast<std::int64_t>(Soft(a)))};
  });
  Unary(tally("to double"), n, [&] {
    Bits a = in.Any();
    // Mostly near the double's range: its subnormals, its overflow.
    if (in.Below(4) != 0) a = in.WithField(Bias - 1150 + in.Below(2300), in.Below(2) == 0);
    return Pair{Wide(static_cast<double>(Hard(a))), Wide(static_cast<double>(Soft(a)))};
  });
  Unary(tally("from double"), n, [&] {
    std::uint64_t u = in.Word();
    if (in.Below(3) == 0) u &= 0x800fffffffffffffu >> in.Below(52);  // subnormals
    if (in.Below(5) == 0) u |= 0x7ff0000000000000u;                  // infinities, NaNs
    double d;
    std::memcpy(&d, &u, 8);
    // Finite doubles widen exactly, and their subnormals become normal numbers: 2^-1074 gets the
    // field 16383 - 1074 = 15309.
    return Pair{Wide(Of(static_cast<long double>(d))), Wide(Of(SoftExtended(d)))};
  });
  Unary(tally("from int64"), n, [&] {
    // The random shift gives integers of all lengths, not mainly those near 2^63.
    const auto v = static_cast<std::int64_t>(in.Word() >> in.Below(64));
    // Negating 0 would only repeat it, so that draw tests the minimum instead, whose magnitude
    // 2^63 has no positive counterpart.
    const std::int64_t s =
        in.Below(2) == 0 ? v : (v == 0 ? std::numeric_limits<std::int64_t>::min() : -v);
    return Pair{Wide(Of(static_cast<long double>(s))), Wide(Of(SoftExtended(s)))};
  });

  // Literals, converted at compile time, against the compiler's own.
  struct Literal {
    long double hard;
    SoftExtended soft;
  };
// Hands the same literal to both members, so the two can't drift apart.
#define LITERAL(x) \
  Literal { x, SoftExtended(x) }
  // constexpr forces the SoftExtended conversions to happen at compile time. The last entry is the
  // largest finite value, with all 64 significand bits set.
  static constexpr Literal literals[] = {
      LITERAL(0.5L),
      LITERAL(-0.5L),
      LITERAL(3.0L),
      LITERAL(6.283185307L),
      LITERAL(150.0L),
      LITERAL(0x1p40L),
      LITERAL(0.1L),
      LITERAL(-2.0L),
      LITERAL(1e-300L),
      LITERAL(1e300L),
      LITERAL(1e4000L),
      LITERAL(0.0L),
      LITERAL(0xb.17217f7d1cfp-4L),
      LITERAL(0xf.35793c7673007e6p-53L),
      LITERAL(0x8.b80dc1cd129024ep-91L),
      LITERAL(0x1.fffffffffffffffep16383L),
  };
#undef LITERAL
  Tally& literal = tally("literal");
  for (const Literal& l : literals) {
    ++literal.count;
    if (!(Of(l.hard) == Of(l.soft))) {
      Mismatch(literal, "%Lg: %04x:%016llx, soft %04x:%016llx", l.hard, Of(l.hard).se,
               static_cast<unsigned long long>(Of(l.hard).sig), Of(l.soft).se,
               static_cast<unsigned long long>(Of(l.soft).sig));
    }
  }

  long long wrong = 0;
  for (const Tally& t : tallies) {
    std::printf("%-12s %lld operands, %lld different\n", t.name.c_str(), t.count, t.wrong);
    wrong += t.wrong;
  }
  // The exit status tells a calling script or test runner whether any operation differed.
  return wrong == 0 ? 0 : 1;
}
