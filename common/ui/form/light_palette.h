#pragma once

#include <QPalette>

class QWidget;

// The windows' colours are meant for a light button face: navy captions and
// report text, white fields with black text. A dark desktop theme would put
// that navy on dark grey, so every window of the programs carries this fixed
// light palette instead of the desktop's. Its colours are those Qt uses when
// no theme sets any, so on a light desktop nothing changes.
QPalette LightPalette();

// Gives a window (and so its children) the light palette.
void UseLightPalette(QWidget& window);
