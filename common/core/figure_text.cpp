/*
 * Formats numbers as text for figures, with the caller's decimal separator. FigureReal first tries
 * the requested decimals and, if fewer than two significant digits survive, formats the value
 * again with three, either as a plain decimal or with a power of ten. The count functions build on
 * FigureCount and add Polish wording.
 */
#include "common/core/figure_text.h"

#include <array>
#include <charconv>
#include <cmath>
#include <string_view>

#include "common/core/number_chars.h"
#include "common/core/number_text.h"

namespace {

constexpr int SmallDigits = 3;
// Below this a small number is written with a power of ten, not with zeros.
constexpr double PlainSmallest = 1e-6;

// Only a leading ASCII minus is replaced; the exponent's minus is already a superscript by then.
void UseFigureMinus(std::string& text) {
  if (!text.empty() && text.front() == '-') text = std::string(FigureMinus).append(text, 1);
}

// Counts from the first nonzero digit on, skipping sign and separator: "0,05" gives 1, "5,00"
// gives 3, "0,00" gives 0.
int SignificantDigits(std::string_view text) {
  int digits = 0;
  bool leading = true;
  for (const char c : text) {
    if (c < '0' || c > '9') continue;
    if (leading && c == '0') continue;
    leading = false;
    ++digits;
  }
  return digits;
}

// "0,000200" -> "0,0002"; the separator goes too when nothing follows it.
std::string WithoutTrailingZeros(std::string text, SeparatorChar separatorChar) {
  // The separator is handled as text, since it may take more than one byte.
  const std::string_view separator = separatorChar.Text();
  const std::size_t at = text.find(separator);
  if (at == std::string::npos) return text;
  while (text.back() == '0') text.pop_back();
  if (text.size() == at + separator.size()) text.resize(at);
  return text;
}

std::string Superscript(int exponent) {
  static constexpr std::array<const char*, 10> Digits = {"⁰", "¹", "²", "³", "⁴",
                                                         "⁵", "⁶", "⁷", "⁸", "⁹"};
  std::string text = exponent < 0 ? "⁻" : "";
  const std::string decimal = std::to_string(exponent < 0 ? -exponent : exponent);
  for (const char c : decimal) text += Digits[static_cast<std::size_t>(c - '0')];
  return text;
}

// "1,96·10⁻⁷": the mantissa with SmallDigits significant digits.
std::string WithPowerOfTen(double value, SeparatorChar separator) {
  const std::string scientific = ScientificText(value, SmallDigits - 1);
  const std::string_view text(scientific);
  const std::size_t e = text.find('e');
  const double mantissa = ReadDouble(text.substr(0, e)).value;
  int exponent = 0;
  // std::from_chars accepts a minus but no plus, so a plus is stepped over: "1.96e-07" is read
  // from "-07" and gives -7.
  const std::size_t digits = e + (text[e + 1] == '+' ? 2 : 1);
  std::from_chars(text.data() + digits, text.data() + text.size(), exponent);
  return WithoutTrailingZeros(FormatFixed(mantissa, 0, SmallDigits - 1, separator), separator) +
         "·10" + Superscript(exponent);
}

}  // namespace

std::string FigureReal(double value, int decimals, SeparatorChar separator) {
  // A negative zero is shown as the zero it is.
  if (value == 0.0) value = 0.0;
  std::string text = FormatFixed(value, 0, decimals, separator);
  const double magnitude = std::fabs(value);
  // Zero and non-finite values keep their first text, as log10 of them gives no usable digit
  // position.
  if (value != 0.0 && std::isfinite(value) && SignificantDigits(text) < 2) {
    if (magnitude < PlainSmallest) {
      text = WithPowerOfTen(value, separator);
    } else {
      // The position of the first significant digit sets the decimals: 0.000196 gives -4, hence 2
      // + 4 = 6 decimals and "0,000196".
      const int firstDigit = static_cast<int>(std::floor(std::log10(magnitude)));
      text = WithoutTrailingZeros(FormatFixed(value, 0, SmallDigits - 1 - firstDigit, separator),
                                  separator);
    }
  }
  UseFigureMinus(text);
  return text;
}

std::string FigureCount(std::int64_t count) { return std::to_string(count); }

// whole must not be zero, as it is the divisor. With a comma, 1 of 3 gives "33,3 % (1 z 3)".
std::string FigureShare(std::int64_t part, std::int64_t whole, SeparatorChar separator) {
  const double percent = 100.0 * static_cast<double>(part) / static_cast<double>(whole);
  return FormatFixed(percent, 0, 1, separator) + " % (" + FigureCount(part) + " z " +
         FigureCount(whole) + ")";
}

// Picks the Polish plural form: 1 takes one; 2 to 4, 22 and 104 take few; 0, 5, 12 to 14, 21 and
// 112 take many.
std::string FigureCountOf(std::int64_t count, const char* one, const char* few, const char* many) {
  const std::int64_t tens = count % 100;
  const std::int64_t units = count % 10;
  const char* form = count == 1                                               ? one
                     : (units >= 2 && units <= 4 && (tens < 12 || tens > 14)) ? few
                                                                              : many;
  return FigureCount(count) + " " + form;
}
