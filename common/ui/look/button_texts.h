#pragma once

// The hints of the standard buttons (UTF-8).
namespace hints {
inline constexpr const char* Run = "Trening";
inline constexpr const char* Reset = "Inicjalizacja";
inline constexpr const char* Info = "Informacje o programie";
inline constexpr const char* Close = "Zamknij okno";
inline constexpr const char* Voronoi = "Wykres Voronoia";
// The pacing controls of "Objaśnienia".
inline constexpr const char* Step = "Krok";
inline constexpr const char* Play = "Odtwarzaj";
inline constexpr const char* Pause = "Pauza";
}  // namespace hints

// The keys of the standard buttons, in Qt's portable key-sequence text.
// Each works anywhere in the main window and does what a click does.
namespace keys {
inline constexpr const char* Run = "F5";
inline constexpr const char* Voronoi = "F6";
inline constexpr const char* Reset = "Ctrl+N";
inline constexpr const char* Info = "F1";
inline constexpr const char* Close = "Ctrl+Q";
// The window "Objaśnienia", which has no button of its own.
inline constexpr const char* Explanations = "Shift+F1";
// The plot menu's items, on the whole window's picture (every plot side by
// side) and on the demo's data; and the keyboard's way into the menu.
inline constexpr const char* CopyPicture = "Ctrl+Shift+C";
inline constexpr const char* SavePicture = "Ctrl+S";
inline constexpr const char* SaveData = "Ctrl+Shift+S";
inline constexpr const char* PlotMenu = "Shift+F10";
// Starts and stops recording the whole window's picture.
inline constexpr const char* Record = "Ctrl+R";
// The plot menu's session items: the whole state of the program to a file
// and back.
inline constexpr const char* SaveSession = "Ctrl+Alt+S";
inline constexpr const char* LoadSession = "Ctrl+O";
// Closes an open "Objaśnienia" from the main window too, where Escape has
// no other work.
inline constexpr const char* CloseExplanations = "Esc";
// A run one sample at a time: one sample (starting a run when none is in
// progress), and playing at the chosen pace or pausing.
inline constexpr const char* Step = "F7";
inline constexpr const char* Play = "F8";
// Every window of the program one factor larger (ZoomInToo is the same key
// without Shift), one smaller, and at its plain size.
inline constexpr const char* ZoomIn = "Ctrl++";
inline constexpr const char* ZoomInToo = "Ctrl+=";
inline constexpr const char* ZoomOut = "Ctrl+-";
inline constexpr const char* ZoomReset = "Ctrl+0";
}  // namespace keys
