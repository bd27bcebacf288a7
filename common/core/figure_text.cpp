#include "common/core/figure_text.h"

#include "common/core/decimal_separator.h"
#include "common/core/number_text.h"

std::string FigureReal(double value, int decimals) {
  return FormatFixed(value, 0, decimals, DecimalSeparator());
}

std::string FigureCount(std::int64_t count) { return std::to_string(count); }

std::string FigureShare(std::int64_t part, std::int64_t whole) {
  const double percent = 100.0 * static_cast<double>(part) / static_cast<double>(whole);
  return FigureReal(percent, 1) + " % (" + FigureCount(part) + " z " + FigureCount(whole) + ")";
}

std::string FigureCountOf(std::int64_t count, const char* one, const char* few, const char* many) {
  const std::int64_t tens = count % 100;
  const std::int64_t units = count % 10;
  const char* form = count == 1                                              ? one
                     : (units >= 2 && units <= 4 && (tens < 12 || tens > 14)) ? few
                                                                              : many;
  return FigureCount(count) + " " + form;
}
