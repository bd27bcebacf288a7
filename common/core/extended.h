#pragma once

// The extended format: a 64-bit significand, in which the demos form their
// expressions before rounding a result to double. On x86 it is the
// processor's own (x87 long double, precision control at 64 bits, as Linux
// sets it); every operation used on it (+, -, *, /, sqrt, conversions) is
// correctly rounded, so it gives the same bits on every x86-64 processor.
// Elementary functions on it come from extended_math.h, not the C library.
// Under Emscripten long double is a 113-bit format, a stand-in until a
// software type with a 64-bit significand takes its place there: the
// extended expressions then round differently in their last bits.
#if !defined(__x86_64__) && !defined(__i386__) && !defined(__EMSCRIPTEN__)
#error "the extended format needs an x87 long double here; other targets need a software one"
#endif

using Extended = long double;
