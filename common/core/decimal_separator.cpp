#include "common/core/decimal_separator.h"

namespace {
char currentSeparator = '.';
}

char DecimalSeparator() { return currentSeparator; }

void SetDecimalSeparator(char separator) { currentSeparator = separator; }
