#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// What a long run's progress box says, the same in every front end.
inline constexpr std::string_view SamplesUnit = "Próbki";
inline constexpr std::string_view StepsUnit = "Kroki";  // Wendor counts learning steps
inline constexpr std::string_view StopCaption = "Przerwij";

// "Próbki: 2048 z 2147483647": plain decimals, as fields and reports write numbers.
std::string ProgressLine(std::string_view unit, std::int64_t done, std::int64_t total);
