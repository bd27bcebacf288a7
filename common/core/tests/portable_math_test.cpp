#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <vector>

#include "common/core/extended.h"
#include "common/core/extended_math.h"
#include "common/core/portable_exp.h"
#include "common/core/portable_math.h"
#include "common/core/vector_paths.h"

namespace {

using portable::Exp;

std::uint64_t Bits(double value) {
  std::uint64_t bits;
  std::memcpy(&bits, &value, sizeof bits);
  return bits;
}

// Distance in units of the last place between a double and the extended
// reference (x87 expl, good to 2^-11 of a double's last place).
double UlpsFrom(double got, long double reference) {
  const double nearest = static_cast<double>(reference);
  const double above = std::nextafter(std::fabs(nearest), HUGE_VAL);
  const long double ulp = static_cast<long double>(above) - std::fabs(nearest);
  return static_cast<double>(std::fabs(got - reference) / ulp);
}

TEST(PortableExp, EdgesOfTheRange) {
  struct Case {
    double x;
    double expected;
  };
  constexpr double Inf = std::numeric_limits<double>::infinity();
  for (const Case c : {
           Case{0.0, 1.0},
           Case{-0.0, 1.0},
           Case{0x1p-60, 1.0},
           Case{-0x1p-60, 1.0},
           Case{-0x1p-53, 1.0 - 0x1p-53},
           Case{0x1.62e42fefa39efp+9, 0x1.fffffffffff2ap+1023},  // the largest finite result
           Case{0x1.62e42fefa39f0p+9, Inf},                      // just beyond it
           Case{1000.0, Inf},
           Case{Inf, Inf},
           Case{-0x1.74910d52d3051p+9, 0x1p-1074},  // the smallest subnormal
           Case{-0x1.74910d52d3053p+9, 0.0},        // rounds to zero
           Case{-1000.0, 0.0},
           Case{-Inf, 0.0},
       }) {
    EXPECT_EQ(Exp(c.x), c.expected) << std::hexfloat << c.x;
  }
  EXPECT_TRUE(std::isnan(Exp(std::numeric_limits<double>::quiet_NaN())));
}

TEST(PortableExp, WithinOneUlpOfTheExtendedReference) {
  // Where the sigmoid's arguments lie, then the whole range, subnormal
  // results included; the exp_accuracy tool checks 10^7 arguments.
  std::mt19937_64 engine(11);
  std::uniform_real_distribution<double> near(-50.0, 50.0);
  std::uniform_real_distribution<double> whole(-745.1, 709.78);
  double worst = 0.0;
  for (int i = 0; i < 200000; ++i) {
    const double x = i % 2 == 0 ? near(engine) : whole(engine);
    worst = std::max(worst, UlpsFrom(Exp(x), std::exp(static_cast<long double>(x))));
    ASSERT_LT(worst, 1.0) << std::hexfloat << x;
  }
}

// The vector form, at every width this processor has, against the scalar one.
typedef double Lanes4 __attribute__((vector_size(32)));
typedef std::uint64_t Bits4 __attribute__((vector_size(32)));
typedef double Lanes8 __attribute__((vector_size(64)));
typedef std::uint64_t Bits8 __attribute__((vector_size(64)));

template <class L, class B>
[[gnu::always_inline]] inline void ExpAll(std::vector<double>& values) {
  for (std::size_t i = 0; i + sizeof(L) / sizeof(double) <= values.size();
       i += sizeof(L) / sizeof(double)) {
    L lanes;
    std::memcpy(&lanes, &values[i], sizeof lanes);
    portable::ExpInPlace<L, B>(lanes);
    std::memcpy(&values[i], &lanes, sizeof lanes);
  }
}

// Two vectors at a time through the side-by-side form, as Wendor's
// forward pass takes them.
template <class L, class B>
[[gnu::always_inline]] inline void ExpAllInPairs(std::vector<double>& values) {
  constexpr std::size_t Count = sizeof(L) / sizeof(double);
  for (std::size_t i = 0; i + 2 * Count <= values.size(); i += 2 * Count) {
    L pair[2];
    std::memcpy(&pair, &values[i], sizeof pair);
    portable::ExpSideBySide<L, B, 2>(pair);
    std::memcpy(&values[i], &pair, sizeof pair);
  }
}

void ExpSse2(std::vector<double>& values) { ExpAll<Lanes4, Bits4>(values); }
void ExpPairsSse2(std::vector<double>& values) { ExpAllInPairs<Lanes4, Bits4>(values); }
#if defined(__x86_64__)
__attribute__((target("avx2"))) void ExpAvx2(std::vector<double>& values) {
  ExpAll<Lanes4, Bits4>(values);
}
__attribute__((target("avx2"))) void ExpPairsAvx2(std::vector<double>& values) {
  ExpAllInPairs<Lanes4, Bits4>(values);
}
__attribute__((target("avx512f"))) void ExpAvx512(std::vector<double>& values) {
  ExpAll<Lanes8, Bits8>(values);
}
__attribute__((target("avx512f"))) void ExpPairsAvx512(std::vector<double>& values) {
  ExpAllInPairs<Lanes8, Bits8>(values);
}
#endif

// Asks the processor itself: a scalar-only build still has the vector forms
// to compare.
bool Has(vector_paths::Width width) {
#if defined(__x86_64__)
  if (width == vector_paths::Width::Avx512) return __builtin_cpu_supports("avx512f");
  if (width == vector_paths::Width::Avx2) return __builtin_cpu_supports("avx2");
#endif
  return width == vector_paths::Width::Scalar;
}

TEST(PortableExp, VectorFormsGiveTheScalarBits) {
  std::mt19937_64 engine(5);
  std::vector<double> arguments;
  for (int i = 0; i < 1 << 16; ++i) {
    // Every bit pattern's sign and exponent, NaNs and infinities included,
    // and many where the results are neither 0 nor infinite.
    const std::uint64_t bits = engine();
    double x;
    std::memcpy(&x, &bits, sizeof x);
    arguments.push_back(i % 4 == 0 ? x
                                   : std::ldexp(static_cast<double>(bits >> 11), -53) * 1500 - 750);
  }
  std::vector<double> scalar = arguments;
  for (double& x : scalar) x = Exp(x);

  using vector_paths::Width;
  struct Form {
    Width needs;
    void (*run)(std::vector<double>&);
    const char* name;
  };
  std::vector<Form> forms{{Width::Scalar, ExpSse2, "SSE2"},
                          {Width::Scalar, ExpPairsSse2, "SSE2 in pairs"}};
#if defined(__x86_64__)
  forms.push_back({Width::Avx2, ExpAvx2, "AVX2"});
  forms.push_back({Width::Avx2, ExpPairsAvx2, "AVX2 in pairs"});
  forms.push_back({Width::Avx512, ExpAvx512, "AVX-512"});
  forms.push_back({Width::Avx512, ExpPairsAvx512, "AVX-512 in pairs"});
#endif
  for (const Form& form : forms) {
    if (!Has(form.needs)) continue;
    std::vector<double> vector = arguments;
    form.run(vector);
    for (std::size_t i = 0; i < arguments.size(); ++i) {
      ASSERT_EQ(Bits(vector[i]), Bits(scalar[i]))
          << form.name << " at " << std::hexfloat << arguments[i];
    }
  }
}

TEST(PortableLogAndCos, SpecialArguments) {
  constexpr Extended Inf = std::numeric_limits<Extended>::infinity();
  constexpr Extended NaN = std::numeric_limits<Extended>::quiet_NaN();
  EXPECT_EQ(portable::Log(1.0L), 0.0L);
  EXPECT_EQ(portable::Log(0.0L), -Inf);
  EXPECT_EQ(portable::Log(Inf), Inf);
  EXPECT_TRUE(std::isnan(portable::Log(-1.0L)));
  EXPECT_TRUE(std::isnan(portable::Log(NaN)));
  EXPECT_EQ(portable::Cos(0.0L), 1.0L);
  EXPECT_EQ(portable::Cos(-0.0L), 1.0L);
  EXPECT_TRUE(std::isnan(portable::Cos(Inf)));
  EXPECT_TRUE(std::isnan(portable::Cos(NaN)));
}

TEST(PortableLogAndCos, CloseToTheCLibraryWhereTheDrawsLie) {
  // The bounds themselves are the math_accuracy tool's; here the powers of
  // two, the smallest draw and the quadrants' ends, against x87 logl/cosl.
  for (int e = -1074; e <= 1023; e += 7) {
    const Extended x = std::ldexp(1.0L, e);
    EXPECT_NEAR(static_cast<double>(portable::Log(x) / std::log(x)), 1.0, 1e-18) << e;
  }
  for (int k = -8; k <= 8; ++k) {
    for (const Extended offset : {0.0L, 1e-9L, -1e-9L, 0.5L}) {
      const Extended a = k * 1.5707963267948966192L + offset;
      EXPECT_NEAR(static_cast<double>(portable::Cos(a)), static_cast<double>(std::cos(a)), 1e-18)
          << a;
    }
  }
}

}  // namespace
