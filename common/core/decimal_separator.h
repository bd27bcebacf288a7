#pragma once

#include "common/core/separator_char.h"

// The decimal separator used to read and write real numbers. The window layer
// sets it from the user's regional settings; it is a full stop until then.
SeparatorChar DecimalSeparator();
void SetDecimalSeparator(SeparatorChar separator);
