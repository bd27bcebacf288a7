#include "common/core/number_text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace {

// A long text in a failure message: its start, its length and its end.
std::string Shown(const std::string& text) {
  if (text.size() <= 80) return text;
  return text.substr(0, 30) + "…(" + std::to_string(text.size()) + " bytes)…" +
         text.substr(text.size() - 30);
}

// ---------------------------------------------------------------- integers

struct IntegerCase {
  std::string text;
  std::optional<std::int32_t> expected;  // nullopt: a conversion failure
};

std::vector<IntegerCase> IntegerCases() {
  const std::int32_t min = std::numeric_limits<std::int32_t>::min();
  const std::int32_t max = std::numeric_limits<std::int32_t>::max();
  return {
      // Blanks: leading code-32 blanks only, nothing after the number.
      {"", std::nullopt},
      {"   ", std::nullopt},
      {"12", 12},
      {"  12", 12},
      {"12 ", std::nullopt},
      {"1 2", std::nullopt},
      {"\t12", std::nullopt},
      {"12\n", std::nullopt},
      {"\xC2\xA0"
       "12",
       std::nullopt},  // non-breaking space
      {std::string("12\0", 3), std::nullopt},
      // Signs.
      {"+7", 7},
      {"-7", -7},
      {"-0", 0},
      {"+", std::nullopt},
      {"-", std::nullopt},
      {"--7", std::nullopt},
      {"+-7", std::nullopt},
      {"- 7", std::nullopt},
      // Decimal range and leading zeros.
      {"2147483647", max},
      {"-2147483648", min},
      {"2147483648", std::nullopt},
      {"-2147483649", std::nullopt},
      {"+2147483648", std::nullopt},
      {"007", 7},
      {"0000000000000000000000000000002147483647", max},
      {"-00000000000000000000000000000002147483648", min},
      {"99999999999999999999999999999999999999", std::nullopt},
      {"18446744073709551617", std::nullopt},  // wraps to 1 in 64 bits
      // Hexadecimal: every prefix, no sign, up to FFFFFFFF as a bit pattern.
      {"$1F", 31},
      {"0x1F", 31},
      {"0X1f", 31},
      {"x1F", 31},
      {"X1F", 31},
      {"  $ff", 255},
      {"-$1F", std::nullopt},
      {"+$1F", std::nullopt},
      {"-0x1F", std::nullopt},
      {"$-1", std::nullopt},
      {"$", std::nullopt},
      {"0x", std::nullopt},
      {"x", std::nullopt},
      {"$FFFFFFFF", -1},
      {"$80000000", min},
      {"$7FFFFFFF", max},
      {"$100000000", std::nullopt},
      {"$1000000000000000F", std::nullopt},  // wraps to 15 in 64 bits
      {"$000000001", 1},
      {"0x00000000000000FFFFFFFF", -1},
      {"$1G", std::nullopt},
      {"0x 1", std::nullopt},
      {"0xx1", std::nullopt},
      {"$0x1", std::nullopt},
      {"$1F ", std::nullopt},
      // Not integers at all.
      {"1e3", std::nullopt},
      {"1.0", std::nullopt},
      {"1,0", std::nullopt},
      {"0b1", std::nullopt},
      {"1\xC4\x85", std::nullopt},                 // "1ą"
      {"\xEF\xBC\x91\xEF\xBC\x92", std::nullopt},  // full-width "12"
  };
}

// Any number of leading blanks and zeros: far more than an edit control
// holds by default.
std::vector<IntegerCase> LongIntegerCases() {
  const std::string blanks(100'000, ' ');
  const std::string zeros(100'000, '0');
  return {
      {blanks + "12", 12},
      {zeros + "7", 7},
      {blanks + zeros + "7", 7},
      {"-" + zeros + "2147483648", std::numeric_limits<std::int32_t>::min()},
      {"+" + zeros + "2147483647", std::numeric_limits<std::int32_t>::max()},
      {zeros + "2147483648", std::nullopt},
      {"$" + zeros + "FFFFFFFF", -1},
      {"0x" + zeros + "100000000", std::nullopt},
      {blanks + "12 ", std::nullopt},
      {blanks, std::nullopt},
      {zeros + " 7", std::nullopt},
      {std::string(100'000, '9'), std::nullopt},
  };
}

TEST(ParseIntegerTest, FollowsTheFieldSyntax) {
  std::vector<IntegerCase> cases = IntegerCases();
  for (IntegerCase& c : LongIntegerCases()) cases.push_back(std::move(c));
  for (const IntegerCase& c : cases) {
    EXPECT_EQ(ParseInteger(c.text), c.expected) << "text '" << Shown(c.text) << "'";
  }
}

// ------------------------------------------------------------------- reals

enum class Outcome { Value, NotANumber, Overflow };

// '@' stands for the decimal separator in use and '#' for the other one of
// the two, so that every case runs with a full stop and with a comma.
struct RealCase {
  std::string text;
  Outcome outcome;
  double value = 0.0;
};

std::vector<RealCase> RealCases() {
  const double minSubnormal = std::numeric_limits<double>::denorm_min();
  std::vector<RealCase> cases = {
      {" 0@5 ", Outcome::Value, 0.5},
      {"1e3", Outcome::Value, 1000.0},
      {"1E3", Outcome::Value, 1000.0},
      {"1e+3", Outcome::Value, 1000.0},
      {"1e-3", Outcome::Value, 0.001},
      {"1e0003", Outcome::Value, 1000.0},
      {"-2@5E-1", Outcome::Value, -0.25},
      {"  -1@5e2  ", Outcome::Value, -150.0},
      {"+1", Outcome::Value, 1.0},
      {"1@5", Outcome::Value, 1.5},
      {"0@1", Outcome::Value, 0.1},
      {"1#5", Outcome::NotANumber},  // the other separator
      {"1#000", Outcome::NotANumber},
      {"1 000", Outcome::NotANumber},
      // Corners: a separator after the digits is fine, one before the first
      // digit is not; a sign or separator without a digit is no number, and
      // an exponent needs its digits.
      {"5@", Outcome::Value, 5.0},
      {"-5@", Outcome::Value, -5.0},
      {"5@e1", Outcome::Value, 50.0},
      {"@5", Outcome::NotANumber},
      {"-@5", Outcome::NotANumber},
      {"+@5e3", Outcome::NotANumber},
      {" @5 ", Outcome::NotANumber},
      {"@5e1", Outcome::NotANumber},
      {"@", Outcome::NotANumber},
      {"-", Outcome::NotANumber},
      {"+", Outcome::NotANumber},
      {"-@", Outcome::NotANumber},
      {"@e5", Outcome::NotANumber},
      {"e5", Outcome::NotANumber},
      {"1e", Outcome::NotANumber},
      {"1e+", Outcome::NotANumber},
      {"1e-", Outcome::NotANumber},
      {"1@5e", Outcome::NotANumber},
      {"1e1@5", Outcome::NotANumber},
      {"1@2@3", Outcome::NotANumber},
      {"--1", Outcome::NotANumber},
      {"", Outcome::NotANumber},
      {"   ", Outcome::NotANumber},
      {" 1 e3", Outcome::NotANumber},
      {"1e 3", Outcome::NotANumber},
      {"1 @5", Outcome::NotANumber},
      {"- 1", Outcome::NotANumber},
      {"\t1", Outcome::NotANumber},
      {"1\xC2\xA0", Outcome::NotANumber},  // trailing non-breaking space
      {"\xC4\x85", Outcome::NotANumber},   // "ą"
      {std::string("1\0", 2), Outcome::NotANumber},
      {"0x10", Outcome::NotANumber},
      {"$10", Outcome::NotANumber},
      {"inf", Outcome::NotANumber},
      {"nan", Outcome::NotANumber},
      // Rounding to the nearest double, ties to even, with many digits.
      {"9007199254740993", Outcome::Value, 9007199254740992.0},
      {"9007199254740993@0000000000000000000001", Outcome::Value, 9007199254740994.0},
      {"0@1000000000000000055511151231257827021181583404541015625", Outcome::Value, 0.1},
      {"123456789012345678901234567890", Outcome::Value, 123456789012345678901234567890.0},
      // Towards zero: subnormals, then plain zero without a failure.
      {"4@9406564584124654e-324", Outcome::Value, minSubnormal},
      {"3e-324", Outcome::Value, minSubnormal},
      {"2e-324", Outcome::Value, 0.0},
      {"1e-400", Outcome::Value, 0.0},
      {"-1e-400", Outcome::Value, -0.0},
      {"1e-99999999999999999999", Outcome::Value, 0.0},
      {"0e999999999", Outcome::Value, 0.0},
      {"0@000e99999999999999999999", Outcome::Value, 0.0},
      {"-0", Outcome::Value, -0.0},
      // The double range, then the extended range, then no number.
      {"1@7976931348623157e308", Outcome::Value, DBL_MAX},
      {"1@8e308", Outcome::Overflow},
      {"1e400", Outcome::Overflow},
      {"-1e400", Outcome::Overflow},
      {"1e4932", Outcome::Overflow},
      {"1@1897314953572317e4932", Outcome::Overflow},
      {"1@18973149535723176502e4932", Outcome::Overflow},  // LDBL_MAX itself
      {"1@189731495357231765e4932", Outcome::Overflow},    // rounds to LDBL_MAX
      {"1@18973149535723177e4932", Outcome::NotANumber},   // rounds beyond it
      {"1e4933", Outcome::NotANumber},
      {"-1e4933", Outcome::NotANumber},
      {"1e99999999999999999999", Outcome::NotANumber},
  };
  // Digit strings far longer than any exponent can balance on its own.
  const std::string zeros(400, '0');
  cases.push_back({"1" + zeros + "e-400", Outcome::Value, 1.0});
  cases.push_back({"0@" + zeros + "25e401", Outcome::Value, 2.5});
  cases.push_back({zeros + "7", Outcome::Value, 7.0});
  cases.push_back({"1" + zeros, Outcome::Overflow});
  cases.push_back({std::string(5000, '9'), Outcome::NotANumber});
  return cases;
}

// The exact decimal text of a non-negative integer-valued long double, and of
// the sum of two such texts: printf in the C locale writes every digit.
std::string ExactInteger(long double value) {
  const int size = std::snprintf(nullptr, 0, "%.0Lf", value);
  std::string text(static_cast<std::size_t>(size) + 1, '\0');
  std::snprintf(text.data(), text.size(), "%.0Lf", value);
  text.pop_back();
  return text;
}

std::string DecimalSum(const std::string& a, const std::string& b) {
  std::string sum;
  int carry = 0;
  for (std::size_t i = 0; i < std::max(a.size(), b.size()) || carry; ++i) {
    int digit = carry;
    if (i < a.size()) digit += a[a.size() - 1 - i] - '0';
    if (i < b.size()) digit += b[b.size() - 1 - i] - '0';
    sum.insert(sum.begin(), static_cast<char>('0' + digit % 10));
    carry = digit / 10;
  }
  return sum;
}

// One less, for an integer text that does not end in 0.
std::string Decremented(std::string text) {
  --text.back();
  return text;
}

// Texts of any length, and the exact rounding boundaries at the top of both
// ranges, written out in full (309 and 4933 digits) and followed by
// thousands of digits that decide only on which side of a tie they fall.
std::vector<RealCase> LongRealCases() {
  const std::string blanks(100'000, ' ');
  const std::string zeros(100'000, '0');
  const std::string longTail = std::string("@").append(6000, '0').append("1");
  const std::string longNines = std::string("@").append(6000, '9');

  // The midpoints between the largest finite value and the next power of
  // two: a tie there rounds to even, which is the power of two, beyond.
  const std::string doubleTie =
      DecimalSum(ExactInteger(DBL_MAX), ExactInteger(std::ldexp(1.0L, 970)));
  const std::string extendedTie =
      DecimalSum(ExactInteger(LDBL_MAX), ExactInteger(std::ldexp(1.0L, 16319)));
  // Half the smallest subnormal, 2^-1075: a tie that rounds to zero.
  char halfSubnormal[1200];
  std::snprintf(halfSubnormal, sizeof halfSubnormal, "%.1075Lf", std::ldexp(1.0L, -1075));
  std::string subnormalTie(halfSubnormal);
  subnormalTie[1] = '@';

  return {
      {blanks + "12", Outcome::Value, 12.0},
      {blanks + "-2@5E-1" + blanks, Outcome::Value, -0.25},
      {zeros + "7", Outcome::Value, 7.0},
      {zeros + "1@5", Outcome::Value, 1.5},
      {"-" + zeros + "@" + zeros + "5", Outcome::Value, -0.0},
      {"0@" + zeros + "1e100001", Outcome::Value, 1.0},
      {"1" + zeros + "e-100000", Outcome::Value, 1.0},
      {"1@" + zeros + "1", Outcome::Value, 1.0},
      {"0@" + std::string(100'000, '3'), Outcome::Value, 1.0 / 3.0},
      {std::string(100'000, '1') + "e-99999", Outcome::Value, 10.0 / 9.0},
      {std::string(100'000, '1'), Outcome::NotANumber},
      {blanks + "@5", Outcome::NotANumber},
      {zeros + "@", Outcome::Value, 0.0},
      {blanks + zeros + " 1", Outcome::NotANumber},
      {"1e" + zeros + "3", Outcome::Value, 1000.0},
      {"1e-" + std::string(100'000, '9'), Outcome::Value, 0.0},
      // The top of the double range.
      {ExactInteger(DBL_MAX), Outcome::Value, DBL_MAX},
      {Decremented(doubleTie), Outcome::Value, DBL_MAX},
      {Decremented(doubleTie) + longNines, Outcome::Value, DBL_MAX},
      {doubleTie, Outcome::Overflow},
      {doubleTie + longTail, Outcome::Overflow},
      // The top of the extended range.
      {ExactInteger(LDBL_MAX), Outcome::Overflow},
      {Decremented(extendedTie), Outcome::Overflow},
      {Decremented(extendedTie) + longNines, Outcome::Overflow},
      {zeros + Decremented(extendedTie) + longNines, Outcome::Overflow},
      {extendedTie, Outcome::NotANumber},
      {extendedTie + longTail, Outcome::NotANumber},
      // The bottom of the subnormals.
      {subnormalTie, Outcome::Value, 0.0},
      {subnormalTie + std::string(6000, '0') + "1", Outcome::Value,
       std::numeric_limits<double>::denorm_min()},
  };
}

// A separator under test and another one that must not pass for it.
struct SeparatorCase {
  const char* name;
  SeparatorChar separator;
  std::string other;
};

const SeparatorCase kFullStop{"FullStop", '.', ","};
const SeparatorCase kComma{"Comma", ',', "."};
// U+066B ARABIC DECIMAL SEPARATOR, two bytes in UTF-8, as fa_IR gives it.
const SeparatorCase kArabic{"ArabicSeparator", *SeparatorChar::FromUtf8("\xD9\xAB"), "."};

void PrintTo(const SeparatorCase& s, std::ostream* out) { *out << s.name; }

std::string WithSeparator(const std::string& text, const SeparatorCase& s) {
  std::string result;
  for (const char c : text) {
    if (c == '@')
      result.append(s.separator.Text());
    else if (c == '#')
      result.append(s.other);
    else
      result.push_back(c);
  }
  return result;
}

class ParseRealTest : public ::testing::TestWithParam<SeparatorCase> {};

TEST_P(ParseRealTest, FollowsTheFieldSyntax) {
  std::vector<RealCase> cases = RealCases();
  for (RealCase& c : LongRealCases()) cases.push_back(std::move(c));
  for (const RealCase& c : cases) {
    const std::string text = WithSeparator(c.text, GetParam());
    const RealParse parsed = ParseReal(text, GetParam().separator);
    switch (c.outcome) {
      case Outcome::Value:
        EXPECT_EQ(parsed.status, RealStatus::Ok) << "text '" << Shown(text) << "'";
        EXPECT_EQ(parsed.value, c.value) << "text '" << Shown(text) << "'";
        EXPECT_EQ(std::signbit(parsed.value), std::signbit(c.value))
            << "text '" << Shown(text) << "'";
        break;
      case Outcome::NotANumber:
        EXPECT_EQ(parsed.status, RealStatus::NotANumber) << "text '" << Shown(text) << "'";
        break;
      case Outcome::Overflow:
        EXPECT_EQ(parsed.status, RealStatus::Overflow) << "text '" << Shown(text) << "'";
        break;
    }
  }
}

// A separator of two bytes is one separator, not two characters: half of it,
// or its bytes apart, are no separator.
TEST(ParseRealSeparatorTest, MultiByteSeparatorIsOneCharacter) {
  const SeparatorChar arabic = kArabic.separator;
  EXPECT_EQ(ParseReal("1\xD9\xAB"
                      "5",
                      arabic)
                .value,
            1.5);
  for (const char* text : {"1\xD9"
                           "5",
                           "1\xAB"
                           "5",
                           "1\xD9\xAB\xD9\xAB"
                           "5",
                           "1\xD9 \xAB"
                           "5",
                           "1.5", "1,5",
                           "\xD9\xAB"
                           "5"}) {
    EXPECT_EQ(ParseReal(text, arabic).status, RealStatus::NotANumber) << "text '" << text << "'";
  }
}

INSTANTIATE_TEST_SUITE_P(ThreeSeparators, ParseRealTest,
                         ::testing::Values(kFullStop, kComma, kArabic),
                         [](const ::testing::TestParamInfo<SeparatorCase>& info) {
                           return std::string(info.param.name);
                         });

// ------------------------------------------------------------------ writing

TEST(FormatIntegerTest, WritesPlainDecimal) {
  EXPECT_EQ(FormatInteger(0), "0");
  EXPECT_EQ(FormatInteger(11), "11");
  EXPECT_EQ(FormatInteger(-7), "-7");
  EXPECT_EQ(FormatInteger(std::numeric_limits<std::int32_t>::max()), "2147483647");
  EXPECT_EQ(FormatInteger(std::numeric_limits<std::int32_t>::min()), "-2147483648");
}

TEST(FormatIntegerTest, ReadsBackAsTheSameValue) {
  for (const std::int32_t value : {0, 1, -1, 100, 123456, std::numeric_limits<std::int32_t>::max(),
                                   std::numeric_limits<std::int32_t>::min()}) {
    EXPECT_EQ(ParseInteger(FormatInteger(value)), value);
  }
}

struct FormatCase {
  double value;
  std::string text;  // '@' for the separator
};

TEST(FormatRealTest, WritesGeneralFormatWithTheSeparator) {
  const FormatCase cases[] = {
      {0.1, "0@1"},
      {100.0, "100"},
      {0.0, "0"},
      {-2.5, "-2@5"},
      {0.25, "0@25"},
      {1.0 / 3.0, "0@333333333333333"},
      {2.0 / 3.0, "0@666666666666667"},
      {123456789012345.0, "123456789012345"},
      {0.0001, "0@0001"},
      {1e15, "1e+15"},
      {1e-5, "1e-05"},
      {-1.5e-7, "-1@5e-07"},
      {std::numeric_limits<double>::infinity(), "INF"},
      {-std::numeric_limits<double>::infinity(), "-INF"},
      {std::numeric_limits<double>::quiet_NaN(), "NAN"},
  };
  for (const SeparatorCase& s : {kFullStop, kComma, kArabic}) {
    for (const FormatCase& c : cases) {
      EXPECT_EQ(FormatReal(c.value, s.separator), WithSeparator(c.text, s)) << "value " << c.value;
    }
  }
}

TEST(FormatFixedTest, WritesLikePrintfWithTheSeparator) {
  const FormatCase cases[] = {
      {0.1, " 0@100"},
      {-0.25, "-0@250"},
      {12.3456, "12@346"},
      {1234.5, "1234@500"},
      {-1234.5, "-1234@500"},
      {0.0625, " 0@062"},  // an exact tie rounds to even
      {0.0005, " 0@001"},  // just above the tie in binary
      {-0.0, "-0@000"},
      {-0.0001, "-0@000"},
      {std::numeric_limits<double>::infinity(), "   INF"},
      {std::numeric_limits<double>::quiet_NaN(), "   NAN"},
  };
  // The width counts characters: U+066B is one, of two bytes.
  for (const SeparatorCase& s : {kFullStop, kComma, kArabic}) {
    for (const FormatCase& c : cases) {
      EXPECT_EQ(FormatFixed(c.value, 6, 3, s.separator), WithSeparator(c.text, s))
          << "value " << c.value;
    }
  }
}

// printf in the C locale (the tests never call setlocale) is the reference
// for both writers, over a spread of magnitudes.
TEST(FormatAgainstPrintfTest, MatchesTheCFormats) {
  const double values[] = {0.0,
                           1.0,
                           -1.0,
                           0.1,
                           0.5,
                           1e-300,
                           4.9e-324,
                           123.456,
                           -98765.4321,
                           1e14,
                           99999999999999.9,
                           1e21,
                           DBL_MAX,
                           -DBL_MAX,
                           1.0 / 7.0,
                           2.5,
                           -0.125,
                           1e-4,
                           9.999999999999999e-5};
  char buffer[512];
  for (const double value : values) {
    std::snprintf(buffer, sizeof buffer, "%.15g", value);
    EXPECT_EQ(FormatReal(value, '.'), buffer);
    std::snprintf(buffer, sizeof buffer, "%6.3f", value);
    EXPECT_EQ(FormatFixed(value, 6, 3, '.'), buffer);
    std::snprintf(buffer, sizeof buffer, "%12.0f", value);
    EXPECT_EQ(FormatFixed(value, 12, 0, '.'), buffer);
  }
}

}  // namespace
