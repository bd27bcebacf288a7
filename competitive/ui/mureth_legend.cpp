/*
 * Turns the core's UTF-8 legend into a QString for Qt.
 */
#include "competitive/ui/mureth_legend.h"

#include "competitive/core/mureth_legend.h"

QString MurethLegend() { return QString::fromUtf8(MurethLegendHtml()); }
