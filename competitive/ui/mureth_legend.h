#pragma once

#include <QString>

// What the window "Objaśnienia" says about Mureth's window, as HTML.
QString MurethLegend();
