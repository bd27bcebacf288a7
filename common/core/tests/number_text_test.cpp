#include "common/core/number_text.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace {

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
      {"\xC2\xA0" "12", std::nullopt},  // non-breaking space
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
      {"1\xC4\x85", std::nullopt},              // "1ą"
      {"\xEF\xBC\x91\xEF\xBC\x92", std::nullopt},  // full-width "12"
  };
}

TEST(ParseIntegerTest, FollowsTheFieldSyntax) {
  for (const IntegerCase& c : IntegerCases()) {
    EXPECT_EQ(ParseInteger(c.text), c.expected) << "text '" << c.text << "'";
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
      // Corners: a separator before or after the digits is fine, a sign or
      // separator without a digit is not, an exponent needs its digits.
      {"@5", Outcome::Value, 0.5},
      {"-@5", Outcome::Value, -0.5},
      {"5@", Outcome::Value, 5.0},
      {"5@e1", Outcome::Value, 50.0},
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
      {"1@18973149535723176502e4932", Outcome::NotANumber},  // LDBL_MAX itself
      {"1@189731495357231765e4932", Outcome::NotANumber},     // rounds to LDBL_MAX
      {"1@18973149535723177e4932", Outcome::NotANumber},      // rounds beyond it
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

std::string WithSeparator(std::string text, char separator) {
  const char other = separator == '.' ? ',' : '.';
  for (char& c : text) {
    if (c == '@') c = separator;
    else if (c == '#') c = other;
  }
  return text;
}

class ParseRealTest : public ::testing::TestWithParam<char> {};

TEST_P(ParseRealTest, FollowsTheFieldSyntax) {
  const char separator = GetParam();
  for (const RealCase& c : RealCases()) {
    const std::string text = WithSeparator(c.text, separator);
    const RealParse parsed = ParseReal(text, separator);
    switch (c.outcome) {
      case Outcome::Value:
        EXPECT_EQ(parsed.status, RealStatus::Ok) << "text '" << text << "'";
        EXPECT_EQ(parsed.value, c.value) << "text '" << text << "'";
        break;
      case Outcome::NotANumber:
        EXPECT_EQ(parsed.status, RealStatus::NotANumber) << "text '" << text << "'";
        break;
      case Outcome::Overflow:
        EXPECT_EQ(parsed.status, RealStatus::Overflow) << "text '" << text << "'";
        break;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(BothSeparators, ParseRealTest, ::testing::Values('.', ','),
                         [](const ::testing::TestParamInfo<char>& info) {
                           return info.param == '.' ? std::string("FullStop")
                                                    : std::string("Comma");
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
  for (const char separator : {'.', ','}) {
    for (const FormatCase& c : cases) {
      EXPECT_EQ(FormatReal(c.value, separator), WithSeparator(c.text, separator))
          << "value " << c.value;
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
      {0.0625, " 0@062"},    // an exact tie rounds to even
      {0.0005, " 0@001"},    // just above the tie in binary
      {-0.0, "-0@000"},
      {-0.0001, "-0@000"},
      {std::numeric_limits<double>::infinity(), "   INF"},
      {std::numeric_limits<double>::quiet_NaN(), "   NAN"},
  };
  for (const char separator : {'.', ','}) {
    for (const FormatCase& c : cases) {
      EXPECT_EQ(FormatFixed(c.value, 6, 3, separator), WithSeparator(c.text, separator))
          << "value " << c.value;
    }
  }
}

// printf in the C locale (the tests never call setlocale) is the reference
// for both writers, over a spread of magnitudes.
TEST(FormatAgainstPrintfTest, MatchesTheCFormats) {
  const double values[] = {0.0,       1.0,        -1.0,     0.1,      0.5,   1e-300, 4.9e-324,
                           123.456,   -98765.4321, 1e14,    99999999999999.9, 1e21,  DBL_MAX,
                           -DBL_MAX,  1.0 / 7.0,  2.5,      -0.125,   1e-4,  9.999999999999999e-5};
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
