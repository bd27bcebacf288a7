/*
 * Keeps one separator for the whole program; a later set replaces it.
 */
#include "common/core/decimal_separator.h"

namespace {
SeparatorChar currentSeparator = '.';
}

SeparatorChar DecimalSeparator() { return currentSeparator; }

void SetDecimalSeparator(SeparatorChar separator) { currentSeparator = separator; }
