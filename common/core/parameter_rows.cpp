/*
 * Hands two-cell rows to a StateRowSink; SeedRow formats its number locally and goes through
 * ParameterRow.
 */
#include "common/core/parameter_rows.h"

#include <array>
#include <charconv>

namespace {
constexpr std::array<std::string_view, 2> kColumns{"parametr", "wartość"};
}  // namespace

std::span<const std::string_view> ParameterColumns() { return kColumns; }

void ParameterRow(StateRowSink& sink, std::string_view name, StateCell value) {
  const std::array<StateCell, kColumns.size()> row{StateCell::Text(name), value};
  sink.Row(row);
}

void SeedRow(StateRowSink& sink, const RandomSource& random) {
  const auto seed = random.FixedSeed();
  if (!seed) return;
  // A 64-bit seed takes at most 20 characters, so to_chars has room; it writes no terminator,
  // hence the length from `end`.
  std::array<char, 24> digits{};
  const auto end = std::to_chars(digits.data(), digits.data() + digits.size(), *seed).ptr;
  ParameterRow(sink, "ziarno",
               StateCell::Text(
                   std::string_view(digits.data(), static_cast<std::size_t>(end - digits.data()))));
}
