#include "common/core/vector_paths.h"

namespace vector_paths {

namespace {

Width Probe() {
#if defined(__x86_64__) && defined(__GNUC__) && !defined(DEMOS_SCALAR_ONLY)
  __builtin_cpu_init();
  if (__builtin_cpu_supports("avx512f")) return Width::Avx512;
  if (__builtin_cpu_supports("avx2")) return Width::Avx2;
  return Width::Sse2;
#else
  return Width::Scalar;
#endif
}

// Asked once; the answer cannot change while the program runs.
const Width widest = Probe();
Width inUse = widest;

}  // namespace

Width Widest() { return widest; }

Width InUse() { return inUse; }

void Limit(Width width) { inUse = width < widest ? width : widest; }

}  // namespace vector_paths
