#pragma once

#include "common/animation/animation.h"

// An animated GIF of `animation`, repeating without end. Each frame is
// whole (no transparency, nothing left of the one before) with a palette of
// its own colours, so every pixel keeps its exact colour; a frame of more
// than 256 colours cannot be written and fails. GIF counts time in
// hundredths of a second: the frames start at their times rounded to 10 ms.
EncodedAnimation EncodeGif(const Animation& animation);
