#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

#include "common/core/paced_progress.h"

// The page's side of a long run, as the desktop's: for the first second only
// the clock is looked at; then the page is told how far the run is (its box
// and plots refreshed every RefreshEvery) and the browser gets its turn every
// YieldEvery, so the page never freezes and Przerwij can end the run after
// the sample in progress.
class WebProgress final : public PacedProgress {
 public:
  static constexpr Clock::duration YieldEvery = std::chrono::milliseconds(25);

  explicit WebProgress(std::string_view unit) : PacedProgress(YieldEvery), unit_(unit) {}

  void Begin() { StartAfresh(); }
  // The rasters the page refreshes with the box.
  void ShowPlot(const std::uint32_t* pixels) { plots_.push_back(pixels); }
  std::string Line(std::int64_t done, std::int64_t total) const;

 private:
  void Show(std::int64_t) override {}
  void Refresh(std::int64_t done, std::int64_t total) override;
  void Turn() override;

  std::string unit_;
  std::vector<const std::uint32_t*> plots_;
};
