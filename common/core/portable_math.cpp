/*
 * Lets the in-place kernel overwrite the by-value argument, then returns it.
 */
#include "common/core/portable_math.h"

#include <cstdint>

#include "common/core/portable_exp.h"

namespace portable {

double Exp(double x) {
  ExpInPlace<double, std::uint64_t>(x);
  return x;
}

}  // namespace portable
