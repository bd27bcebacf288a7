#pragma once

#include <cstdint>

// The winner search's measure: the squared distance from (px, py) to the
// prototype at (wx, wy), each difference and the sum of squares formed with
// a 64-bit significand (Extended) and stored as a double.
double SquaredDistance(double px, double py, double wx, double wy);

struct Nearest {
  std::int32_t winner;     // numbered from 1; 0 when none is below 1e38
  double squaredDistance;  // the winner's, or 1e38 when there is none
};

// The prototype of 1..count nearest to (px, py) by SquaredDistance, the
// later one on a tie, with its distance.
Nearest NearestPrototype(double px, double py, const double* wx, const double* wy,
                         std::int32_t count);
