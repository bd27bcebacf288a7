#pragma once

#include <QMargins>

class QWidget;

// How far past the frame it draws the window manager's own window around
// `window` reaches: metacity's frames, say, carry resize borders it leaves
// unpainted, and a frame standing over another window's edge covers it
// with them. Nothing where there is no X server to ask (offscreen).
QMargins UndrawnFrame(QWidget& window);
