#pragma once

#include <QString>
#include <QtGlobal>
#include <functional>

#include "common/ui/testing/object_census.h"

struct SoakResult {
  QString failure;  // empty when every cycle went through and nothing grew
  ObjectCensus baseline;
  qint64 elapsedMs = 0;  // the counted cycles, without the warm-up round
};

// Runs `cycle` once to let Qt create what it keeps for later, takes the
// census, then runs it `cycles` more times, comparing a fresh census with
// the first every `censusEvery` cycles and after the last. `cycle` returns
// what went wrong in it, or an empty text; the loop stops at the first
// failure or difference.
SoakResult RunSoak(int cycles, int censusEvery, const std::function<QString()>& cycle);
