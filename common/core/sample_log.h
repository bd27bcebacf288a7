#pragma once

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

 private:
  std::array<Sample, Capacity> items_{};
  std::size_t size_ = 0;
  std::int64_t total_ = 0;
};
