/*
 * Describes Tarsil's window as compile-time tables: the controls with their places, the Tab order,
 * and the window record that joins both with its texts and size. Controls refer to each other by
 * name, so a renamed one must also change in the parent column and in TabOrder.
 */
#pragma once

#include <array>

#include "common/layout/window_layout.h"

// Tarsil's window.
namespace layout::tarsil {

// The numbers after the parent are left, top, width and height, counted from the parent if there
// is one: img at 2, 2 in Panel1 at 6, 7 starts at 8, 9 of the window. Panel1, btnClose and Memo1
// share the right edge 310.
inline constexpr std::array<Control, 11> Controls{{
    {"Panel1", Kind::Panel, nullptr, 6, 7, 304, 304, nullptr, NoFont, nullptr},
    {"img", Kind::Plot, "Panel1", 2, 2, 300, 300, nullptr, NoFont, nullptr},
    {"Label1", Kind::Label, nullptr, 7, 313, 81, 13, "Rozmiar epoki", LabelFont(12), nullptr},
    {"Label2", Kind::Label, nullptr, 93, 313, 80, 13, "Eta ________", LabelFont(11), nullptr},
    {"edtNLoop", Kind::Field, nullptr, 6, 326, 82, 24, nullptr, FieldFont, nullptr},
    {"edtEta", Kind::Field, nullptr, 92, 326, 82, 24, nullptr, FieldFont, nullptr},
    {"btnRun", Kind::Button, nullptr, 178, 317, 29, 33, nullptr, NoFont, "Trening",
     Picture::Calculator},
    {"btnReset", Kind::Button, nullptr, 207, 317, 38, 33, nullptr, NoFont, "Inicjalizacja",
     Picture::ResetArrow},
    {"btnInfo", Kind::Button, nullptr, 245, 317, 33, 33, nullptr, NoFont, "Informacje o programie",
     Picture::InfoBall},
    {"btnClose", Kind::Button, nullptr, 277, 317, 33, 33, nullptr, NoFont, "Zamknij okno",
     Picture::CloseCross},
    {"Memo1", Kind::Memo, nullptr, 5, 352, 305, 87, nullptr, {Face::Mono, 16, true, Navy}, nullptr},
}};

// The Tab key's order: the report first, as the window opens with it focused.
inline constexpr std::array<const char*, 3> TabOrder{"Memo1", "edtNLoop", "edtEta"};

// Leaves 5 pixels right of the edge at 310 and 4 below Memo1, which ends at 352 + 87 = 439.
inline constexpr Window TarsilWindow{"Tarsil",
                                     "Perceptron demo",
                                     315,
                                     443,
                                     Controls,
                                     "Według Borkena '87",
                                     "Program Tarsil, wersja 1.0",
                                     TabOrder};

}  // namespace layout::tarsil
