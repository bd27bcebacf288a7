#pragma once

// The hints of the standard buttons (UTF-8).
namespace hints {
inline constexpr const char* Run = "Trening";
inline constexpr const char* Reset = "Inicjalizacja";
inline constexpr const char* Info = "Informacje o programie";
inline constexpr const char* Close = "Zamknij okno";
inline constexpr const char* Voronoi = "Wykres Voronoia";
}  // namespace hints
