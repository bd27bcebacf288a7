#include "common/core/figure_text.h"

#include <gtest/gtest.h>

namespace {

TEST(FigureText, PolishPluralFollowsTheLastDigits) {
  const std::pair<std::int64_t, const char*> cases[] = {
      {0, "0 kroków"},   {1, "1 krok"},     {2, "2 kroki"},      {4, "4 kroki"},
      {5, "5 kroków"},   {11, "11 kroków"}, {12, "12 kroków"},   {14, "14 kroków"},
      {21, "21 kroków"}, {22, "22 kroki"},  {112, "112 kroków"}, {1002, "1002 kroki"},
  };
  for (const auto& [count, text] : cases)
    EXPECT_EQ(FigureCountOf(count, "krok", "kroki", "kroków"), text);
}

TEST(FigureText, RealsAndSharesUseTheUsersSeparator) {
  EXPECT_EQ(FigureReal(0.25, 3, ','), "0,250");
  EXPECT_EQ(FigureShare(292, 361, ','), "80,9 % (292 z 361)");
  // A small share keeps its one place: a per cent is not a weight.
  EXPECT_EQ(FigureShare(1, 361, ','), "0,3 % (1 z 361)");
  EXPECT_EQ(FigureShare(361, 361, '.'), "100.0 % (361 z 361)");
}

TEST(FigureText, RealsWriteATrueMinusAndKeepTheDigitsOfSmallNumbers) {
  struct Case {
    double value;
    int decimals;
    const char* text;
  };
  const Case cases[] = {
      {-0.285, 3, "−0,285"},
      {-12.5, 1, "−12,5"},
      {-0.0, 3, "0,000"},
      {0.0, 4, "0,0000"},
      // Two significant digits at the places asked for are enough.
      {0.0123, 3, "0,012"},
      {-0.058, 3, "−0,058"},
      // Fewer get three, without trailing zeros.
      {-0.000196, 3, "−0,000196"},
      {0.0012, 3, "0,0012"},
      {0.005, 3, "0,005"},
      {0.0004, 3, "0,0004"},
      {0.00004321, 4, "0,0000432"},
      {0.0009996, 3, "0,001"},
      {-0.0000012345, 3, "−0,00000123"},
      // Below a millionth, a power of ten.
      {1e-8, 3, "1·10⁻⁸"},
      {-1.96e-7, 3, "−1,96·10⁻⁷"},
      {2.5e-300, 4, "2,5·10⁻³⁰⁰"},
  };
  for (const Case& c : cases) EXPECT_EQ(FigureReal(c.value, c.decimals, ','), c.text) << c.value;
  EXPECT_EQ(FigureReal(-0.000196, 3, '.'), "−0.000196");
}

}  // namespace
