#pragma once

// Elementary functions that decide weights, markers and pixels, with the
// same bits on every machine and in every build (the C library's versions
// differ between processors and between targets). The vector form of exp
// lives in portable_exp.h.
#include "common/core/extended.h"

namespace portable {

// exp(x), error below 1 ulp; see portable_exp.h.
double Exp(double x);

// The natural logarithm in the extended format, error below 1 ulp of it:
// log(0) = -inf, log of a negative number or a NaN is a NaN, log(inf) = inf.
Extended Log(Extended x);

// The cosine in the extended format, error below 1 ulp of it for |x| up to
// 2^20 (the demos ask for angles below 2 pi); a NaN or an infinity gives a
// NaN.
Extended Cos(Extended x);

}  // namespace portable
