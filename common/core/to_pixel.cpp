#include "common/core/to_pixel.h"

#include <cmath>

#include "common/core/fp_error.h"

std::int32_t RoundToEven(long double value) {
  // Anything beyond 2^40 cannot round into 32 bits; the bound also keeps
  // llrint inside its own range. NaN fails the comparison.
  if (!(std::fabs(value) < 0x1p40L)) throw FloatingPointError(fp_text::Invalid);
  // llrint rounds by the current mode, which is to nearest, ties to even.
  const long long rounded = std::llrint(value);
  if (rounded < -2147483648LL || rounded > 2147483647LL) {
    throw FloatingPointError(fp_text::Invalid);
  }
  return static_cast<std::int32_t>(rounded);
}

std::int32_t ToPixel(double scale, double u) {
  // The extended product of two doubles with small scales is exact, so the
  // only rounding is the one to the pixel.
  const long double product = static_cast<long double>(scale) * static_cast<long double>(u);
  const std::int32_t offset = RoundToEven(product);
  if (offset > 2147483647 - 150) throw FloatingPointError(fp_text::Invalid);
  return 150 + offset;
}
