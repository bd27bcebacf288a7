#pragma once

#include <array>

#include "common/layout/window_layout.h"

// The about box: the same for every program but for its label's text, which
// the calling window gives (Window::aboutLabel), and its caption.
namespace layout::about {

inline constexpr std::int32_t ClientWidth = 306;
inline constexpr std::int32_t ClientHeight = 72;
inline constexpr std::int32_t TimerMs = 3000;
inline constexpr const char* YearText = "2026";

// Label1 is as wide as its text: width 0 here.
inline constexpr std::array<Control, 3> Controls{{
    {"Image2", Kind::Picture, nullptr, 50, 17, 89, 34, nullptr, NoFont, nullptr, Picture::About},
    {"Label1",
     Kind::Label,
     nullptr,
     74,
     38,
     0,
     20,
     nullptr,
     {Face::Comic, 15, false, 0x000000},
     nullptr},
    {"btnClose",
     Kind::Button,
     nullptr,
     244,
     1,
     60,
     19,
     YearText,
     {Face::Comic, 13, false, 0x000000},
     nullptr,
     Picture::CheckMark},
}};

}  // namespace layout::about
