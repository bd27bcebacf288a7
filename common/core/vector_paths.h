#pragma once

// Which width the core's vector loops run at. Every width performs the same
// IEEE operations per element, so the choice changes speed, never a bit;
// the tests hold the widths side by side to show it.
namespace vector_paths {

enum class Width { Scalar, Sse2, Avx2, Avx512 };

// The widest the processor and the build allow: Scalar in a build with
// DEMOS_SCALAR_ONLY and on targets other than x86-64.
Width Widest();

// The width in use: the widest, unless limited.
Width InUse();

// Limits the loops to at most `width` (Widest() lifts the limit).
void Limit(Width width);

}  // namespace vector_paths
