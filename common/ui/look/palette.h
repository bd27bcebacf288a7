#pragma once

#include <QPalette>
#include <QProxyStyle>

class QWidget;

// The windows' colours are meant for a light button face: navy captions and
// report text, white fields with black text. A dark desktop theme would put
// that navy on dark grey, so every window of the programs carries this fixed
// light palette instead of the desktop's. Its colours are those Qt uses when
// no theme sets any, so on a light desktop nothing changes.
QPalette LightPalette();

// Gives a window (and so its children) the light palette.
void UseLightPalette(QWidget& window);

// Gives the widget the light palette and fills its background with the
// button-face colour; its children inherit the colour as their window colour.
void UseButtonFaceBackground(QWidget& widget);

// The application style with the hint timing of the icon buttons: a hint
// wakes up after half a second. (How long it stays is set per button.)
class HintStyle final : public QProxyStyle {
 public:
  static constexpr int WakeUpDelayMs = 500;

  using QProxyStyle::QProxyStyle;
  int styleHint(StyleHint hint, const QStyleOption* option = nullptr,
                const QWidget* widget = nullptr,
                QStyleHintReturn* returnData = nullptr) const override;
};
