/*
 * Describes a window as compile-time data: a table of controls, the order of its input fields, and
 * a record that joins both with the window's texts and size. Entries are tied together by name, so
 * a renamed control must be changed wherever its name is repeated.
 */
#pragma once

#include <array>

#include "common/layout/window_layout.h"

// Mureth's window.
namespace layout::mureth {

// A child's position counts from its parent's corner: a 300-pixel plot at (2, 2) leaves a 2-pixel
// rim inside its 304-pixel panel. The 13 must follow the rows, since a surplus row does not
// compile.
inline constexpr std::array<Control, 13> Controls{{
    {"Panel1", Kind::Panel, nullptr, 6, 7, 304, 304, nullptr, NoFont, nullptr},
    {"imgL", Kind::Plot, "Panel1", 2, 2, 300, 300, nullptr, NoFont, nullptr},
    {"Panel2", Kind::Panel, nullptr, 316, 7, 304, 304, nullptr, NoFont, nullptr},
    {"imgR", Kind::Plot, "Panel2", 2, 2, 300, 300, nullptr, NoFont, nullptr},
    {"Label1", Kind::Label, nullptr, 7, 313, 81, 13, "Rozmiar epoki", LabelFont(12), nullptr},
    {"Label2", Kind::Label, nullptr, 103, 313, 65, 13, "Liczba klas", LabelFont(11), nullptr},
    {"edtNLoop", Kind::Field, nullptr, 6, 326, 82, 24, nullptr, FieldFont, nullptr},
    {"edtNClass", Kind::Field, nullptr, 104, 326, 63, 24, nullptr, FieldFont, nullptr},
    {"btnRun", Kind::Button, nullptr, 281, 317, 29, 33, nullptr, NoFont, "Trening",
     Picture::Calculator},
    {"SpeedButton1", Kind::Button, nullptr, 316, 317, 29, 33, nullptr, NoFont, "Wykres Voronoia",
     Picture::Voronoi},
    {"btnReset", Kind::Button, nullptr, 516, 317, 38, 33, nullptr, NoFont, "Inicjalizacja",
     Picture::ResetArrow},
    {"btnInfo", Kind::Button, nullptr, 554, 317, 33, 33, nullptr, NoFont, "Informacje o programie",
     Picture::InfoBall},
    {"btnClose", Kind::Button, nullptr, 587, 317, 33, 33, nullptr, NoFont, "Zamknij okno",
     Picture::CloseCross},
}};

// Each name must match a Field entry in Controls.
inline constexpr std::array<const char*, 2> TabOrder{"edtNLoop", "edtNClass"};

// 625 by 353 leaves 5 pixels right of Panel2 (316 + 304 = 620) and 3 below the buttons (317 + 33 =
// 350).
inline constexpr Window MurethWindow{"Mureth",
                                     "Sieć Kohonena",
                                     625,
                                     353,
                                     Controls,
                                     "Learning Vector Quantizer",
                                     "Program Mureth, wersja 1.0",
                                     TabOrder};

}  // namespace layout::mureth
