#pragma once

#include <QString>
#include <QtGlobal>
#include <cstdint>
#include <functional>

#include "common/ui/testing/object_census.h"

struct SoakResult {
  QString failure;  // empty when every cycle went through and nothing grew
  ObjectCensus baseline;
  std::int64_t baselineHeap = 0;  // bytes in use after the warm-up round
  std::int64_t heapGrowth = 0;    // the largest growth over it at a census
  qint64 elapsedMs = 0;           // the counted cycles, without the warm-up round
};

// How far the heap may grow over a soak: well above what the allocator and
// Qt's caches wander by, yet a leak of 100 kB a cycle passes it within the
// first census interval.
inline constexpr std::int64_t HeapGrowthLimit = std::int64_t{2} << 20;

// Cycles of a soak: 2,000, or 400 under the sanitizers, which slow every
// cycle down tenfold and catch a leak on the first cycle anyway.
int SoakCycles();

// Runs `cycle` once to let Qt create what it keeps for later, takes the
// census and the heap in use, then runs it `cycles` more times, comparing a
// fresh census with the first, and the heap with the bound, every
// `censusEvery` cycles and after the last. `cycle` returns what went wrong
// in it, or an empty text; the loop stops at the first failure or
// difference.
SoakResult RunSoak(int cycles, int censusEvery, const std::function<QString()>& cycle);
