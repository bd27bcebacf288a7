#pragma once

#include <string>

#include "common/core/sample_figures.h"
#include "common/core/separator_char.h"
#include "competitive/core/competitive_demo.h"

// Mureth's latest sample: where it fell, which prototype won it, and the
// winner's move towards it.
class CompetitiveSampleFigures final : public SampleFigures {
 public:
  static constexpr const char* SampleLabel = "Próbka";
  static constexpr const char* WinnerLabel = "Zwycięzca";
  static constexpr const char* MoveLabel = "Ruch zwycięzcy";

  CompetitiveSampleFigures(const CompetitiveDemo& demo, const SeparatorChar& separator)
      : demo_(demo), separator_(separator) {}

  bool HasSample() const override { return demo_.Layer().LastWinner() >= 0; }
  void Details(FigureSink& sink) const override;
  std::string SpokenSample() const override;
  // The sample and its winner where it stands now, on the left plot.
  void Marks(MarkSink& sink) const override;

 private:
  const CompetitiveDemo& demo_;
  const SeparatorChar& separator_;
};
