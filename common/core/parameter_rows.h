#pragma once

#include <span>
#include <string_view>

#include "common/core/random_source.h"
#include "common/core/state_table.h"

// A table of parameters has two columns: a name and its value.
std::span<const std::string_view> ParameterColumns();
void ParameterRow(StateRowSink& sink, std::string_view name, StateCell value);
// The seed's row ("ziarno"), only where the program was given one. Written
// as text: a seed may lie beyond the signed 64-bit range of an integer cell.
void SeedRow(StateRowSink& sink, const RandomSource& random);
