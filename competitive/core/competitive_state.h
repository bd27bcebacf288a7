#pragma once

#include <array>

#include "common/core/colour.h"
#include "common/core/curve_table.h"
#include "common/core/state_table.h"
#include "competitive/core/competitive_demo.h"
#include "competitive/core/competitive_record.h"

// The prototypes in use as rows: each one's number (1 to the class count,
// as the winner search counts them), its position and its colour in the
// Voronoi map as #RRGGBB. Then the parameters, the last run's samples and
// the chart's points, each a table of its own.
class CompetitiveState final : public StateTable {
 public:
  explicit CompetitiveState(const CompetitiveDemo& demo)
      : demo_(demo), parameters_(demo), samples_(demo), curves_(demo), curveTable_(curves_) {}
  CompetitiveState(const CompetitiveState&) = delete;
  CompetitiveState& operator=(const CompetitiveState&) = delete;

  std::span<const std::string_view> Columns() const override;
  void Rows(StateRowSink& sink) const override;
  const StateTable* Appendix(std::size_t index) const override;

  const LearningCurves& Curves() const { return curves_; }

 private:
  const CompetitiveDemo& demo_;
  CompetitiveParameters parameters_;
  CompetitiveSamples samples_;
  CompetitiveCurves curves_;
  CurveTable curveTable_;
};

// A colour value 0x00BBGGRR as the usual "#RRGGBB", upper-case hex digits.
std::array<char, 7> HexColour(Colour colour);
