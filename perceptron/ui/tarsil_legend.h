#pragma once

#include <QString>

// What the window "Objaśnienia" says about Tarsil's window, as HTML.
QString TarsilLegend();
