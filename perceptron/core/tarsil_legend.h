#pragma once

// What the window "Objaśnienia" says about Tarsil's window, as UTF-8 HTML:
// the desktop's window and the web page show the same text.
const char* TarsilLegendHtml();
