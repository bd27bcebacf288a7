/*
 * Decodes a text to a code point only to check it; the object keeps the original bytes. The lead
 * byte fixes the length, the rest must be continuation bytes, and the finished value is tested
 * last.
 */
#include "common/core/separator_char.h"

#include <cstdint>

namespace {

bool IsContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

// The length of the character that `lead` starts and the smallest code point
// that may use that many bytes (shorter, "overlong" forms are malformed).
struct Lead {
  std::size_t size;
  std::uint32_t bits;
  std::uint32_t minimum;
};

std::optional<Lead> LeadOf(unsigned char lead) {
  if (lead < 0x80) return Lead{1, lead, 0};
  if ((lead & 0xE0) == 0xC0) return Lead{2, lead & 0x1Fu, 0x80};
  if ((lead & 0xF0) == 0xE0) return Lead{3, lead & 0x0Fu, 0x800};
  if ((lead & 0xF8) == 0xF0) return Lead{4, lead & 0x07u, 0x10000};
  return std::nullopt;
}

}  // namespace

std::optional<SeparatorChar> SeparatorChar::FromUtf8(std::string_view text) {
  if (text.empty()) return std::nullopt;
  const std::optional<Lead> lead = LeadOf(static_cast<unsigned char>(text[0]));
  // Exact equality refuses a cut-off character and one followed by more text alike.
  if (!lead || text.size() != lead->size) return std::nullopt;
  std::uint32_t codePoint = lead->bits;
  for (std::size_t i = 1; i < text.size(); ++i) {
    const auto byte = static_cast<unsigned char>(text[i]);
    if (!IsContinuation(byte)) return std::nullopt;
    // Each byte adds six bits: E2 82 AC goes 0x2, 0x82, 0x20AC.
    codePoint = (codePoint << 6) | (byte & 0x3Fu);
  }
  // C0 AF decodes to 0x2F, below its minimum 0x80: overlong.
  if (codePoint < lead->minimum || codePoint > 0x10FFFF) return std::nullopt;
  if (codePoint >= 0xD800 && codePoint <= 0xDFFF) return std::nullopt;  // surrogates
  SeparatorChar separator;
  for (std::size_t i = 0; i < text.size(); ++i) separator.bytes_[i] = text[i];
  separator.size_ = text.size();
  return separator;
}
