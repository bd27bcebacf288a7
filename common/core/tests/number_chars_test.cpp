#include "common/core/number_chars.h"

#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <vector>

// The conversions stand in for std::to_chars and std::from_chars where the
// C++ library lacks them, so the native library is the reference: the same
// text, character for character, and the same double, bit for bit.

namespace {

// Under the sanitizers every conversion runs tens of times slower; there the
// run looks for memory faults on a tenth of the samples, while the plain
// build compares every one.
#if defined(__SANITIZE_ADDRESS__)
constexpr int SampleShare = 10;
#else
constexpr int SampleShare = 1;
#endif

std::string ToChars(double value) {
  char buffer[64];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, result.ptr);
}

std::string ToChars(double value, std::chars_format format, int precision) {
  char buffer[512];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, format, precision);
  return std::string(buffer, result.ptr);
}

// Doubles that reach every branch: random bit patterns (subnormals and huge
// values among them), whole numbers either side of 2^53, powers of ten and
// their neighbours, where the shortest digits round up to a longer number.
std::vector<double> Samples() {
  std::vector<double> values = {0.1,
                                0.0001,
                                1e-5,
                                100.0,
                                1e16,
                                1e21,
                                1e22,
                                1e23,
                                5e-324,
                                std::numeric_limits<double>::max(),
                                std::numeric_limits<double>::min(),
                                123456789012345680000.0,
                                9007199254740993.0,
                                0.5,
                                2.5,
                                1.0 / 3.0,
                                -0.25};
  std::mt19937_64 bits(20240521);
  for (int i = 0; i < 200000 / SampleShare; ++i) {
    const double v = std::bit_cast<double>(bits());
    if (std::isfinite(v)) values.push_back(v);
  }
  for (int e = -30; e <= 30; ++e) {
    const double p = std::pow(10.0, e);
    values.insert(values.end(), {p, std::nextafter(p, 0.0), std::nextafter(p, 1e300)});
  }
  std::uniform_int_distribution<std::int64_t> whole(-(std::int64_t{1} << 62),
                                                    std::int64_t{1} << 62);
  for (int i = 0; i < 20000 / SampleShare; ++i) values.push_back(static_cast<double>(whole(bits)));
  std::uniform_real_distribution<double> unit(-1.0, 1.0);
  for (int i = 0; i < 20000 / SampleShare; ++i) values.push_back(unit(bits));
  return values;
}

TEST(NumberChars, WritesWhatToCharsWrites) {
  for (const double v : Samples()) {
    ASSERT_EQ(ShortestText(v), ToChars(v)) << std::bit_cast<std::uint64_t>(v);
    ASSERT_EQ(GeneralText(v, 15), ToChars(v, std::chars_format::general, 15));
    ASSERT_EQ(FixedText(v, 3), ToChars(v, std::chars_format::fixed, 3));
    ASSERT_EQ(ScientificText(v, 2), ToChars(v, std::chars_format::scientific, 2));
  }
  EXPECT_EQ(ShortestText(0.0), "0");
  EXPECT_EQ(ShortestText(-0.0), "-0");
}

TEST(NumberChars, ReadsWhatFromCharsReads) {
  for (const double v : Samples()) {
    const std::string text = ToChars(v, std::chars_format::scientific, 20);
    const DoubleRead read = ReadDouble(text);
    ASSERT_EQ(read.range, DoubleRange::InRange) << text;
    double expected = 0.0;
    std::from_chars(text.data(), text.data() + text.size(), expected);
    ASSERT_EQ(std::bit_cast<std::uint64_t>(read.value), std::bit_cast<std::uint64_t>(expected))
        << text;
  }
}

TEST(NumberChars, TellsTheRangeBeyondADouble) {
  struct Case {
    const char* text;
    DoubleRange range;
    bool fitsExtended;
  };
  const Case cases[] = {
      {"1.7976931348623157e308", DoubleRange::InRange, true},
      {"1.8e308", DoubleRange::TooLarge, true},
      {"-1e400", DoubleRange::TooLarge, true},
      {"1.18e4932", DoubleRange::TooLarge, true},
      {"1.19e4932", DoubleRange::TooLarge, false},
      {"1e5000", DoubleRange::TooLarge, false},
      {"4.9e-324", DoubleRange::InRange, true},
      {"1e-400", DoubleRange::TooSmall, true},
      {"-2e-330", DoubleRange::TooSmall, true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ReadDouble(c.text).range, c.range) << c.text;
    EXPECT_EQ(FitsExtended(c.text), c.fitsExtended) << c.text;
  }
}

}  // namespace
