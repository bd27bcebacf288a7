/*
 * Turns the core's UTF-8 legend into a QString for the window.
 */
#include "perceptron/ui/tarsil_legend.h"

#include "perceptron/core/tarsil_legend.h"

QString TarsilLegend() { return QString::fromUtf8(TarsilLegendHtml()); }
