/*
 * Builds one fixed palette from the Colours table and hands it to widgets. LightPalette makes a
 * fresh copy on each call, which UseLightPalette sets as it is and UseButtonFaceBackground first
 * adjusts. HintStyle stands apart: it answers one style hint itself and passes the others to the
 * style it wraps.
 */
#include "common/ui/look/palette.h"

#include <QColor>
#include <QPalette>
#include <QWidget>

namespace {
struct RoleColour {
  QPalette::ColorRole role;
  QRgb active;  // also the inactive group
  QRgb disabled;
};

// Values are 0xAARRGGBB. A role without a row keeps what a default QPalette holds, so the theme
// may show through there.
constexpr RoleColour Colours[] = {
    {QPalette::WindowText, 0xff000000, 0xffbebebe},
    {QPalette::Button, 0xffefefef, 0xffefefef},
    {QPalette::Light, 0xffffffff, 0xffffffff},
    {QPalette::Midlight, 0xffcacaca, 0xffcacaca},
    {QPalette::Dark, 0xff9f9f9f, 0xffbebebe},
    {QPalette::Mid, 0xffb8b8b8, 0xffb8b8b8},
    {QPalette::Text, 0xff000000, 0xffbebebe},
    {QPalette::BrightText, 0xffffffff, 0xffffffff},
    {QPalette::ButtonText, 0xff000000, 0xffbebebe},
    {QPalette::Base, 0xffffffff, 0xffefefef},
    {QPalette::Window, 0xffefefef, 0xffefefef},
    {QPalette::Shadow, 0xff767676, 0xffb1b1b1},
    {QPalette::Highlight, 0xff308cc6, 0xff919191},
    {QPalette::HighlightedText, 0xffffffff, 0xffffffff},
    {QPalette::Link, 0xff0000ff, 0xff0000ff},
    {QPalette::LinkVisited, 0xffff00ff, 0xffff00ff},
    {QPalette::AlternateBase, 0xfff7f7f7, 0xfff7f7f7},
    {QPalette::ToolTipBase, 0xffffffdc, 0xffffffdc},
    {QPalette::ToolTipText, 0xff000000, 0xff000000},
    {QPalette::PlaceholderText, 0x80000000, 0x80000000},
};
}  // namespace

QPalette LightPalette() {
  QPalette palette;
  for (const RoleColour& c : Colours) {
    // fromRgba keeps the alpha; the plain QColor(QRgb) constructor drops it and would turn the
    // half-transparent placeholder text (0x80000000) solid black.
    palette.setColor(QPalette::Active, c.role, QColor::fromRgba(c.active));
    palette.setColor(QPalette::Inactive, c.role, QColor::fromRgba(c.active));
    palette.setColor(QPalette::Disabled, c.role, QColor::fromRgba(c.disabled));
  }
  return palette;
}

// Child widgets inherit the palette, but by default separate windows do not, so each window needs
// its own call.
void UseLightPalette(QWidget& window) { window.setPalette(LightPalette()); }

void UseButtonFaceBackground(QWidget& widget) {
  // The light palette's button face, whatever the desktop's theme.
  QPalette palette = LightPalette();
  palette.setColor(QPalette::Window, palette.color(QPalette::Button));
  widget.setPalette(palette);
  // Without this a plain child widget leaves its background unpainted and its parent shows
  // through.
  widget.setAutoFillBackground(true);
}

int HintStyle::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                         QStyleHintReturn* returnData) const {
  if (hint == SH_ToolTip_WakeUpDelay) return WakeUpDelayMs;
  return QProxyStyle::styleHint(hint, option, widget, returnData);
}
