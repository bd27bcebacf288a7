#include "common/ui/testing/heap_in_use.h"

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define DEMOS_HEAP_FROM_SANITIZER 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define DEMOS_HEAP_FROM_SANITIZER 1
#endif

#ifdef DEMOS_HEAP_FROM_SANITIZER
#include <cstddef>

// From the sanitizer's allocator interface; GCC installs no header for it.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();

std::int64_t HeapInUse() {
  return static_cast<std::int64_t>(__sanitizer_get_current_allocated_bytes());
}
#else
#include <malloc.h>

std::int64_t HeapInUse() {
  const struct mallinfo2 info = mallinfo2();
  // Large blocks are mapped on their own and counted apart.
  return static_cast<std::int64_t>(info.uordblks + info.hblkhd);
}
#endif
