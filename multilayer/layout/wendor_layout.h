/*
 * Describes the window as constant tables: the controls with their places, texts and pictures, the
 * order of the Tab key, and the window record that takes in both. Controls refer to each other by
 * name, so a renamed panel must be renamed in its plot as well.
 */
#pragma once

#include <array>

#include "common/layout/window_layout.h"

// Wendor's window.
namespace layout::wendor {

// The numbers are left, top, width and height, counted from the parent if one is named. Both plots
// sit at 2, 2 in their panels: 300 pixels in 304 leave a border of 2 on each side. The buttons are
// 33 wide and 33 apart, so they touch.
inline constexpr std::array<Control, 14> Controls{{
    {"Panel1", Kind::Panel, nullptr, 6, 7, 304, 304, nullptr, NoFont, nullptr},
    {"imgL", Kind::Plot, "Panel1", 2, 2, 300, 300, nullptr, NoFont, nullptr},
    {"Panel2", Kind::Panel, nullptr, 315, 7, 304, 304, nullptr, NoFont, nullptr},
    {"imgR", Kind::Plot, "Panel2", 2, 2, 300, 300, nullptr, NoFont, nullptr},
    {"Label1", Kind::Label, nullptr, 7, 313, 97, 13, "Liczba neuronów", LabelFont(12), nullptr},
    {"Label3", Kind::Label, nullptr, 112, 313, 81, 13, "Rozmiar epoki", LabelFont(12), nullptr},
    {"Label2", Kind::Label, nullptr, 201, 313, 83, 13, "Licznik iteracji", LabelFont(12), nullptr},
    {"edtN", Kind::Field, nullptr, 6, 326, 99, 24, nullptr, FieldFont, nullptr},
    {"edtEpoch", Kind::Field, nullptr, 111, 326, 83, 24, nullptr, FieldFont, nullptr},
    {"edtIterCount", Kind::Field, nullptr, 200, 326, 83, 24, nullptr, FieldFont, nullptr},
    {"btnRun", Kind::Button, nullptr, 487, 319, 33, 33, nullptr, NoFont, "Trening",
     Picture::Calculator},
    {"btnReset", Kind::Button, nullptr, 520, 319, 33, 33, nullptr, NoFont, "Inicjalizacja",
     Picture::ResetArrow},
    {"btnInfo", Kind::Button, nullptr, 553, 319, 33, 33, nullptr, NoFont, "Informacja o programie",
     Picture::InfoBall},
    {"btnClose", Kind::Button, nullptr, 586, 319, 33, 33, nullptr, NoFont, "Zamknij okno",
     Picture::CloseCross},
}};

// The Tab key's order, which is not the fields' left-to-right order.
inline constexpr std::array<const char*, 3> TabOrder{"edtN", "edtIterCount", "edtEpoch"};

// The width leaves 6 pixels right of Panel2 and the last button, which both end at 619.
inline constexpr Window WendorWindow{"Wendor",
                                     "Metoda wstecznej propagacji błędu",
                                     625,
                                     356,
                                     Controls,
                                     "Według Borkena '87",
                                     "Program Wendor, wersja 1.0",
                                     TabOrder};

}  // namespace layout::wendor
