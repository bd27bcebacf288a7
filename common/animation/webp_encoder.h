#pragma once

#include "common/animation/animation.h"

// An animated WebP of `animation`, lossless and repeating without end: every
// pixel decodes to its exact colour, every frame shows for its time in ms.
EncodedAnimation EncodeWebP(const Animation& animation);
