#pragma once

#include <cstdint>
#include <span>
#include <string_view>

// A window's controls as plain data: what every front end (the Qt forms, the
// web pages) builds the window from. Positions are left and top in the
// parent's client area (the window's, or a panel's for a plot), sizes width
// by height, fonts in pixels of character height; all in pixels.
namespace layout {

enum class Kind { Panel, Plot, Label, Field, Memo, Button, Picture };
enum class Face { Sans, Comic, Mono };

struct Font {
  Face face = Face::Sans;
  std::int32_t pixels = 11;
  bool bold = false;
  std::uint32_t colour = 0x000000;  // 0x00BBGGRR
};

inline constexpr std::uint32_t Navy = 0x800000;

// The pictures the buttons carry, named as the window layer draws them.
enum class Picture {
  None,
  Calculator,
  Voronoi,
  ResetArrow,
  InfoBall,
  CloseCross,
  CheckMark,
  About
};

struct Control {
  const char* name;
  Kind kind;
  const char* parent;  // nullptr: the window itself
  std::int32_t left, top, width, height;
  const char* text;  // a label's caption, nullptr where there is none
  Font font;
  const char* hint;  // a button's hint, nullptr where there is none
  Picture picture = Picture::None;
};

struct Window {
  const char* program;  // the application title: "Tarsil", …
  const char* caption;
  std::int32_t clientWidth, clientHeight;
  std::span<const Control> controls;
  const char* aboutCaption;  // the about box's title when this window opens it
  const char* aboutLabel;    // the about box's label
  // The controls the Tab key visits, in its order (the buttons take no focus).
  std::span<const char* const> tabOrder;
};

// Hints appear after the pointer rests this long, and stay this long.
inline constexpr std::int32_t HintDelayMs = 500;
inline constexpr std::int32_t HintDurationMs = 2500;

inline constexpr Font FieldFont{Face::Sans, 13, true, 0x000000};
inline constexpr Font LabelFont(std::int32_t pixels) { return {Face::Sans, pixels, true, Navy}; }
inline constexpr Font NoFont{};

// The control of that name; used in constant expressions, a name the table
// lacks does not compile.
constexpr const Control& Find(std::span<const Control> controls, std::string_view name) {
  for (const Control& control : controls)
    if (name == control.name) return control;
  throw "no such control";
}

}  // namespace layout
