/*
 * Checks that UTF-8 text becomes a separator just when its bytes are one whole, well-formed
 * character, here of one to four bytes, and that the separator gives the same bytes back.
 */
#include "common/core/separator_char.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(SeparatorCharTest, HoldsOneWellFormedCharacter) {
  for (const std::string text : {".", ",", "\xD9\xAB" /* U+066B */, "\xE2\x8E\x96" /* U+2396 */,
                                 "\xF0\x9D\x9F\x8E" /* U+1D7CE */}) {
    const auto separator = SeparatorChar::FromUtf8(text);
    ASSERT_TRUE(separator.has_value()) << text;
    EXPECT_EQ(separator->Text(), text);
  }
  EXPECT_EQ(SeparatorChar(',').Text(), ",");
  // The constructor from a char and the way through UTF-8 must give equal values for the same
  // character.
  EXPECT_EQ(SeparatorChar(','), *SeparatorChar::FromUtf8(","));
  EXPECT_FALSE(SeparatorChar(',') == SeparatorChar('.'));
}

TEST(SeparatorCharTest, RejectsAnythingButOneCharacter) {
  // An overlong form spends more bytes than the character needs: C0 AE carries the bits of 2E,
  // which must be written as one byte.
  for (const std::string& text : {std::string(), std::string(".,"), std::string("\xD9\xAB."),
                                  std::string("\xD9"),              // cut short
                                  std::string("\xAB"),              // a lone continuation
                                  std::string("\xC0\xAE"),          // overlong full stop
                                  std::string("\xED\xA0\x80"),      // a surrogate
                                  std::string("\xF4\x90\x80\x80"),  // beyond U+10FFFF
                                  std::string("\xFF")}) {
    EXPECT_FALSE(SeparatorChar::FromUtf8(text).has_value()) << "bytes " << text.size();
  }
}

}  // namespace
