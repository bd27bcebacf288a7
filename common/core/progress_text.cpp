/*
 * Joins unit and counts with std::to_string; neither count is checked.
 */
#include "common/core/progress_text.h"

std::string ProgressLine(std::string_view unit, std::int64_t done, std::int64_t total) {
  return std::string(unit) + ": " + std::to_string(done) + " z " + std::to_string(total);
}
