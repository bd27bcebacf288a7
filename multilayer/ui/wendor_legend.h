#pragma once

#include <QString>

// What the window "Objaśnienia" says about Wendor's window, as HTML.
QString WendorLegend();
