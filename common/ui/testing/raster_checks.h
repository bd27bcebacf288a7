#pragma once

#include <QByteArray>
#include <QList>

#include "common/core/colour.h"
#include "common/core/plot_panel.h"

class PlotView;
class QWidget;

// A raster as a reset leaves it: white with the dotted frame.
PlotPanel ClearedRaster();

bool SameRaster(const PlotPanel& a, const PlotPanel& b);

// Pixels of `colour`; CountInside leaves out a margin of 4 pixels, where
// the cleared raster's dotted frame stands.
int CountPixels(const PlotPanel& panel, Colour colour);
int CountInside(const PlotPanel& panel, Colour colour);

// The plot views of `form`, in the order it made them.
QList<PlotView*> PlotViewsOf(QWidget& form);

// Everything a window shows of its demo: each plot's pixels and pen, and
// the text of every field and memo. Two windows that did the same show the
// same bytes.
QByteArray WindowState(QWidget& form);
