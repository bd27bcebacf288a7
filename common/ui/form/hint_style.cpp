/*
 * Answers the tooltip wake-up delay itself and passes every other hint on to the base style.
 */
#include "common/ui/form/hint_style.h"

int HintStyle::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                         QStyleHintReturn* returnData) const {
  if (hint == SH_ToolTip_WakeUpDelay) return WakeUpDelayMs;
  return QProxyStyle::styleHint(hint, option, widget, returnData);
}
