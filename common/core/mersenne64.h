#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

// The 64-bit Mersenne Twister, draw for draw the standard library's
// std::mt19937_64, with its state open: the libraries write that state in
// different forms (libstdc++ the block and a position, libc++ only the words
// last used), so a saved session read by the other edition would draw
// differently. Here the state is the same block and position everywhere.
class Mersenne64 {
 public:
  static constexpr std::size_t Words = 312;
  struct State {
    std::array<std::uint64_t, Words> words{};
    std::size_t next = Words;  // the block is used up at Words
    friend bool operator==(const State&, const State&) = default;
  };

  explicit Mersenne64(std::uint64_t seed = 5489u) { Seed(seed); }

  void Seed(std::uint64_t seed) {
    s_.words[0] = seed;
    for (std::size_t i = 1; i < Words; ++i) {
      const std::uint64_t previous = s_.words[i - 1];
      s_.words[i] = 6364136223846793005ull * (previous ^ (previous >> 62)) + i;
    }
    s_.next = Words;
  }

  std::uint64_t operator()() {
    if (s_.next >= Words) Twist();
    std::uint64_t y = s_.words[s_.next++];
    y ^= (y >> 29) & 0x5555555555555555ull;
    y ^= (y << 17) & 0x71D67FFFEDA60000ull;
    y ^= (y << 37) & 0xFFF7EEE000000000ull;
    return y ^ (y >> 43);
  }

  const State& Values() const { return s_; }
  // A state with `next` above Words is taken as a used-up block.
  void Restore(const State& state) { s_ = state; }
  friend bool operator==(const Mersenne64&, const Mersenne64&) = default;

 private:
  static constexpr std::size_t Shift = 156;
  static constexpr std::uint64_t Upper = 0xFFFFFFFF80000000ull;
  static constexpr std::uint64_t Lower = 0x7FFFFFFFull;
  static constexpr std::uint64_t Matrix = 0xB5026F5AA96619E9ull;

  void Twist() {
    auto& w = s_.words;
    for (std::size_t i = 0; i < Words; ++i) {
      const std::uint64_t x = (w[i] & Upper) | (w[(i + 1) % Words] & Lower);
      w[i] = w[(i + Shift) % Words] ^ (x >> 1) ^ ((x & 1u) != 0 ? Matrix : 0u);
    }
    s_.next = 0;
  }

  State s_;
};
