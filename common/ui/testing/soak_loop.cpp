#include "common/ui/testing/soak_loop.h"

#include <QElapsedTimer>

SoakResult RunSoak(int cycles, int censusEvery, const std::function<QString()>& cycle) {
  SoakResult result;
  result.failure = cycle();
  if (!result.failure.isEmpty()) {
    result.failure = QStringLiteral("warm-up round: ") + result.failure;
    return result;
  }
  result.baseline = TakeCensus();
  QElapsedTimer clock;
  clock.start();
  for (int i = 1; i <= cycles; ++i) {
    if (const QString failure = cycle(); !failure.isEmpty()) {
      result.failure = QStringLiteral("cycle %1: %2").arg(i).arg(failure);
      break;
    }
    if (i % censusEvery != 0 && i != cycles) continue;
    if (const ObjectCensus now = TakeCensus(); !(now == result.baseline)) {
      result.failure = QStringLiteral("after %1 cycles: %2; after the warm-up: %3")
                           .arg(i)
                           .arg(Describe(now), Describe(result.baseline));
      break;
    }
  }
  result.elapsedMs = clock.elapsed();
  return result;
}
