#pragma once

class QWidget;

// Fills the widget's background with the palette's button-face colour; its
// children inherit the colour as their window colour.
void UseButtonFaceBackground(QWidget& widget);
