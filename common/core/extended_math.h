#pragma once

// Elementary functions in the extended format, built from its correctly
// rounded operations alone, so that they give the same bits wherever the
// format's operations do (the C library's differ between machines).
#include "common/core/extended.h"

namespace portable {

// The natural logarithm in the extended format, error below 1 ulp of it:
// log(0) = -inf, log of a negative number or a NaN is a NaN, log(inf) = inf.
Extended Log(Extended x);

// The cosine in the extended format, error below 1 ulp of it for |x| up to
// 2^20 (the demos ask for angles below 2 pi); a NaN or an infinity gives a
// NaN.
Extended Cos(Extended x);

}  // namespace portable
