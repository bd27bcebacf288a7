/*
 * Repeats a caller's action and stops at the first sign that it leaves objects or heap memory
 * behind. One uncounted round sets the baseline that every later check is measured against, so
 * slow growth adds up instead of being forgiven between checks.
 */
#include "common/ui/testing/soak_loop.h"

#include <QElapsedTimer>
#include <algorithm>

#include "common/ui/testing/heap_in_use.h"

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define DEMOS_SOAK_UNDER_SANITIZER 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
// GCC announces AddressSanitizer by this macro, Clang by __has_feature; defining the name twice
// alike is allowed.
#define DEMOS_SOAK_UNDER_SANITIZER 1
#endif

int SoakCycles() {
#ifdef DEMOS_SOAK_UNDER_SANITIZER
  return 400;
#else
  return 2000;
#endif
}

SoakResult RunSoak(int cycles, int censusEvery, const std::function<QString()>& cycle) {
  SoakResult result;
  result.failure = cycle();
  if (!result.failure.isEmpty()) {
    result.failure = QStringLiteral("warm-up round: ") + result.failure;
    return result;
  }
  result.baseline = TakeCensus();
  if (result.baseline.liveObjects < 0) {
    result.failure = QStringLiteral("Qt's object hooks are not available to count objects");
    return result;
  }
  result.baselineHeap = HeapInUse();
  QElapsedTimer clock;
  clock.start();
  for (int i = 1; i <= cycles; ++i) {
    if (const QString failure = cycle(); !failure.isEmpty()) {
      result.failure = QStringLiteral("cycle %1: %2").arg(i).arg(failure);
      break;
    }
    // censusEvery must not be zero. With 250 cycles and 100 here, checks follow cycles 100, 200
    // and 250.
    if (i % censusEvery != 0 && i != cycles) continue;
    if (const ObjectCensus now = TakeCensus(); !(now == result.baseline)) {
      result.failure = QStringLiteral("after %1 cycles: %2; after the warm-up: %3")
                           .arg(i)
                           .arg(Describe(now), Describe(result.baseline));
      break;
    }
    const std::int64_t growth = HeapInUse() - result.baselineHeap;
    // Starts from 0, so a heap that shrinks below the baseline reports no growth.
    result.heapGrowth = std::max(result.heapGrowth, growth);
    if (growth > HeapGrowthLimit) {
      result.failure =
          QStringLiteral("after %1 cycles the heap holds %2 bytes more than after the warm-up")
              .arg(i)
              .arg(growth);
      break;
    }
  }
  // Also reached after a break, so a failed soak still reports its time.
  result.elapsedMs = clock.elapsed();
  return result;
}
