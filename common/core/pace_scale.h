#pragma once

#include <cstdint>
#include <string>

// The pace of a run shown one sample at a time: 1 to 1000 samples a
// second on a logarithmic scale of slider positions, 100 to a decade, so
// that every position is a whole pace and equal moves multiply it alike.
namespace pace {
inline constexpr int Slowest = 1;
inline constexpr int Fastest = 1000;
inline constexpr int Default = 10;
inline constexpr int PositionsPerDecade = 100;
inline constexpr int LastPosition = 3 * PositionsPerDecade;

// 10^(position / 100) rounded, the position held within 0..LastPosition.
int FromPosition(int position);
// The position whose pace is nearest `samplesPerSecond` (held within the range).
int ToPosition(int samplesPerSecond);
// "1 próbka/s", "2 próbki/s", "10 próbek/s".
std::string Text(int samplesPerSecond);
}  // namespace pace
