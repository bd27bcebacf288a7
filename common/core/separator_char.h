#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

// One Unicode character used as the decimal separator, held as its UTF-8
// text: a full stop, a comma, or a character such as U+066B that takes
// several bytes in the fields' UTF-8 texts. No allocation, so it copies
// freely.
class SeparatorChar {
 public:
  // An ASCII character ('.', ','); the tests and the defaults use this.
  // Implicit on purpose, so that a character literal stands for one.
  constexpr SeparatorChar(char ascii) : bytes_{ascii, 0, 0, 0}, size_(1) {}

  // Exactly one well-formed UTF-8 character, else nothing.
  static std::optional<SeparatorChar> FromUtf8(std::string_view text);

  constexpr std::string_view Text() const { return {bytes_.data(), size_}; }

  friend constexpr bool operator==(const SeparatorChar& a, const SeparatorChar& b) {
    return a.Text() == b.Text();
  }

 private:
  constexpr SeparatorChar() = default;

  std::array<char, 4> bytes_{};
  std::size_t size_ = 0;
};
