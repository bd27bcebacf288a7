#pragma once

#include <QProxyStyle>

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
