#pragma once

class QWidget;

// Gives the widget the light palette and fills its background with the
// button-face colour; its children inherit the colour as their window colour.
void UseButtonFaceBackground(QWidget& widget);
