#pragma once

// The extended format: a 64-bit significand, in which the demos form their
// expressions before rounding a result to double. On x86 it is the
// processor's own (x87 long double, precision control at 64 bits, as Linux
// sets it); every operation used on it (+, -, *, /, sqrt, conversions) is
// correctly rounded, so it gives the same bits on every x86-64 processor.
// Elsewhere (WebAssembly, whose long double has 113 bits) a software type
// rounds the same way. Code on it uses the functions below rather than
// <cmath>, and elementary functions come from extended_math.h.
#include <cmath>
#include <cstdint>

#if defined(__x86_64__) || defined(__i386__)

using Extended = long double;

namespace extended {
inline Extended Sqrt(Extended x) { return std::sqrt(x); }
inline Extended Abs(Extended x) { return std::fabs(x); }
inline bool SignBit(Extended x) { return std::signbit(x); }
inline bool IsNaN(Extended x) { return std::isnan(x); }
inline bool IsInf(Extended x) { return std::isinf(x); }
inline bool IsFinite(Extended x) { return std::isfinite(x); }
inline Extended Frexp(Extended x, int* exponent) { return std::frexp(x, exponent); }
inline Extended NearbyInt(Extended x) { return std::nearbyint(x); }
inline std::int64_t LlRint(Extended x) { return std::llrint(x); }
}  // namespace extended

#else

#include "common/core/soft_extended.h"

using Extended = SoftExtended;

namespace extended {
inline Extended Sqrt(Extended x) { return x.Sqrt(); }
inline Extended Abs(Extended x) { return x.Abs(); }
inline bool SignBit(Extended x) { return x.SignBit(); }
inline bool IsNaN(Extended x) { return x.IsNaN(); }
inline bool IsInf(Extended x) { return x.IsInf(); }
inline bool IsFinite(Extended x) { return x.IsFinite(); }
inline Extended Frexp(Extended x, int* exponent) { return x.Frexp(exponent); }
inline Extended NearbyInt(Extended x) { return x.NearbyInt(); }
inline std::int64_t LlRint(Extended x) { return x.LlRint(); }
}  // namespace extended

#endif
