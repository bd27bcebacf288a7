/*
 * Converts the core's UTF-8 HTML legend to a QString for the window.
 */
#include "multilayer/ui/wendor_legend.h"

#include "multilayer/core/wendor_legend.h"

QString WendorLegend() { return QString::fromUtf8(WendorLegendHtml()); }
