#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

// The first Capacity samples of a run, in storage fixed at construction, and
// how many the run made: keeping them allocates nothing, and a long run
// costs one comparison per sample beyond the first Capacity.
template <class Sample, std::size_t N = 2048>
class SampleLog {
 public:
  static constexpr std::size_t Capacity = N;

  void Clear() {
    size_ = 0;
    total_ = 0;
  }
  void Add(const Sample& sample) {
    ++total_;
    if (size_ < Capacity) items_[size_++] = sample;
  }

  std::span<const Sample> Kept() const { return {items_.data(), size_}; }
  std::int64_t Total() const { return total_; }

  // Puts back a log read from Kept() and Total(). Refuses (and keeps the log
  // as it is) more samples than Capacity, or a total that the kept samples
  // contradict: fewer than they are, or more while there was room left.
  bool Restore(std::span<const Sample> kept, std::int64_t total) {
    if (kept.size() > Capacity || total < static_cast<std::int64_t>(kept.size())) return false;
    if (kept.size() < Capacity && total != static_cast<std::int64_t>(kept.size())) return false;
    std::copy(kept.begin(), kept.end(), items_.begin());
    size_ = kept.size();
    total_ = total;
    return true;
  }

 private:
  std::array<Sample, Capacity> items_{};
  std::size_t size_ = 0;
  std::int64_t total_ = 0;
};
