#include "common/core/figure_text.h"

#include <gtest/gtest.h>

#include "common/core/decimal_separator.h"

namespace {

TEST(FigureText, PolishPluralFollowsTheLastDigits) {
  const std::pair<std::int64_t, const char*> cases[] = {
      {0, "0 kroków"},   {1, "1 krok"},     {2, "2 kroki"},     {4, "4 kroki"},
      {5, "5 kroków"},   {11, "11 kroków"}, {12, "12 kroków"},  {14, "14 kroków"},
      {21, "21 kroków"}, {22, "22 kroki"},  {112, "112 kroków"}, {1002, "1002 kroki"},
  };
  for (const auto& [count, text] : cases) EXPECT_EQ(FigureCountOf(count, "krok", "kroki", "kroków"), text);
}

TEST(FigureText, RealsAndSharesUseTheUsersSeparator) {
  SetDecimalSeparator(',');
  EXPECT_EQ(FigureReal(-0.25, 3), "-0,250");
  EXPECT_EQ(FigureShare(292, 361), "80,9 % (292 z 361)");
  SetDecimalSeparator('.');
  EXPECT_EQ(FigureShare(361, 361), "100.0 % (361 z 361)");
}

}  // namespace
