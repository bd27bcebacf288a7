#pragma once

// Elementary functions that decide weights, markers and pixels, with the
// same bits on every machine and in every build (the C library's versions
// differ between processors and between targets). The vector form of exp
// lives in portable_exp.h.
namespace portable {

// exp(x), error below 1 ulp; see portable_exp.h. Log and cos in the
// extended format are in extended_math.h.
double Exp(double x);

}  // namespace portable
