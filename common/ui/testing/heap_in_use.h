#pragma once

#include <cstdint>

// Bytes the program holds on the heap right now: small blocks and mapped
// ones from the C library's allocator, or, under AddressSanitizer, which
// replaces that allocator, what the sanitizer has handed out.
std::int64_t HeapInUse();
