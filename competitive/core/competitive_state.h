#pragma once

#include <array>

#include "common/core/colour.h"
#include "common/core/state_table.h"
#include "competitive/core/competitive_demo.h"

// The prototypes in use as rows: each one's number (1 to the class count,
// as the winner search counts them), its position and its colour in the
// Voronoi map as #RRGGBB.
class CompetitiveState final : public StateTable {
 public:
  explicit CompetitiveState(const CompetitiveDemo& demo) : demo_(demo) {}

  std::span<const std::string_view> Columns() const override;
  void Rows(StateRowSink& sink) const override;

 private:
  const CompetitiveDemo& demo_;
};

// A colour value 0x00BBGGRR as the usual "#RRGGBB", upper-case hex digits.
std::array<char, 7> HexColour(Colour colour);
