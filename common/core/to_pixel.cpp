#include "common/core/to_pixel.h"

#include "common/core/fp_error.h"

std::int32_t RoundToEven(Extended value) {
  // Anything beyond 2^40 cannot round into 32 bits; the bound also keeps
  // llrint inside its own range. NaN fails the comparison.
  if (!(extended::Abs(value) < 0x1p40L)) throw FloatingPointError(fp_text::Invalid);
  // llrint rounds by the current mode, which is to nearest, ties to even.
  const long long rounded = extended::LlRint(value);
  if (rounded < -2147483648LL || rounded > 2147483647LL) {
    throw FloatingPointError(fp_text::Invalid);
  }
  return static_cast<std::int32_t>(rounded);
}

std::optional<std::int32_t> ToPixelIfFits(double scale, double u) {
  // The extended product of two doubles with small scales is exact, so the
  // only rounding is the one to the pixel.
  const Extended product = static_cast<Extended>(scale) * static_cast<Extended>(u);
  // Beyond 2^40 nothing fits; the bound keeps llrint inside its own range.
  // NaN fails the comparison.
  if (!(extended::Abs(product) < 0x1p40L)) return std::nullopt;
  const long long pixel = 150 + extended::LlRint(product);
  if (pixel < -2147483648LL || pixel > 2147483647LL) return std::nullopt;
  return static_cast<std::int32_t>(pixel);
}

std::int32_t ToPixel(double scale, double u) {
  const std::optional<std::int32_t> pixel = ToPixelIfFits(scale, u);
  if (!pixel) throw FloatingPointError(fp_text::Invalid);
  return *pixel;
}
