// The prototypes' state table: its CSV reads back to the positions and the
// palette colours of the prototypes in use, and asking for it changes nothing.

#include "competitive/core/competitive_state.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "common/core/csv_writer.h"
#include "common/core/testing/csv_reader.h"
#include "common/core/testing/fakes.h"
#include "common/core/testing/raster.h"
#include "competitive/tests/competitive_fixture.h"

namespace {

// "#RRGGBB" back to 0x00BBGGRR; ~0 when the text is not one.
Colour ParseHexColour(const std::string& text) {
  // The error value has its top byte set, so it can't equal a real colour, which uses only the
  // lower 24 bits.
  if (text.size() != 7 || text[0] != '#') return ~Colour{0};
  Colour rgb = 0;
  for (std::size_t i = 1; i < 7; ++i) {
    const char c = text[i];
    // Only capital letters count as hex digits; "#ff0000" is refused.
    const int digit = c >= '0' && c <= '9' ? c - '0' : c >= 'A' && c <= 'F' ? c - 'A' + 10 : -1;
    if (digit < 0) return ~Colour{0};
    rgb = rgb << 4 | static_cast<Colour>(digit);
  }
  // Swaps the outer bytes and leaves green in place: "#4B3219" is read as 0x4B3219 and returned as
  // 0x19324B.
  return (rgb >> 16 & 0xFF) | (rgb & 0xFF00) | (rgb & 0xFF) << 16;
}

// The expected pixel of a coordinate, with the origin at 150 and 100 pixels a unit: 1.2 gives 270.
// In the default rounding mode halves go to the even number, so 0.125 gives 12.5, then 12, and
// pixel 162.
std::int32_t Pixel(double v) { return 150 + static_cast<std::int32_t>(std::nearbyint(100.0 * v)); }

class CompetitiveStateTest : public MurethFixture {
 protected:
  // Start-up must come first: it places the prototypes and fills the palette that the table lists.
  CompetitiveStateTest() { demo.FormCreate(); }

  CompetitiveState state{demo};
};

TEST(HexColourTest, RedComesFirst) {
  struct Case {
    Colour colour;
    const char* text;
  };
  // Asymmetric values such as 0x0000FF and 0x19324B would expose swapped bytes, which 0xFAFAFA
  // can't.
  for (const Case c :
       {Case{0x000000, "#000000"}, Case{0x0000FF, "#FF0000"}, Case{0x008000, "#008000"},
        Case{0x800000, "#000080"}, Case{0xFAFAFA, "#FAFAFA"}, Case{0x19324B, "#4B3219"}}) {
    const auto text = HexColour(c.colour);
    EXPECT_EQ(std::string(text.data(), text.size()), c.text);
    // Checks the test's own parser as well, since the table test below relies on it.
    EXPECT_EQ(ParseHexColour(c.text), c.colour);
  }
}

TEST_F(CompetitiveStateTest, ReadsBackToThePrototypesInUseAndTheirMapColours) {
  struct Case {
    const char* classes;
    bool reset;  // or a run that takes the new count without one
  };
  // 12 after 32: the count shrinks and the prototypes above it drop out.
  for (const Case c : {Case{"9", true}, Case{"32", true}, Case{"12", false}, Case{"2", true}}) {
    SCOPED_TRACE(c.classes);
    // The new count takes effect only when a reset or a run reads the field. The map is drawn
    // last, after both runs, so that it shows the same positions as the table.
    classField.SetText(c.classes);
    epochField.SetText("300");
    if (c.reset) demo.InitNet();
    demo.Train();
    demo.Train();
    demo.DrawVoronoi();

    const PrototypeLayer& layer = demo.Layer();
    const auto records = ReadCsvTable(StateTableCsv(state), 0);
    ASSERT_TRUE(records);
    ASSERT_EQ(records->size(), 1u + static_cast<std::size_t>(layer.ClassCount()));
    EXPECT_EQ(std::to_string(layer.ClassCount()), c.classes);
    EXPECT_EQ((*records)[0], (CsvRecord{"prototyp", "x", "y", "kolor"}));
    for (std::int32_t i = 0; i < layer.ClassCount(); ++i) {
      const CsvRecord& row = (*records)[1 + i];
      EXPECT_EQ(CsvInteger(row[0]), i + 1);
      // Compared bit by bit, so the text must carry enough digits to restore the exact double.
      EXPECT_TRUE(SameBits(CsvReal(row[1]), layer.Wx()[i])) << row[1];
      EXPECT_TRUE(SameBits(CsvReal(row[2]), layer.Wy()[i])) << row[2];
      const Colour colour = ParseHexColour(row[3]);
      EXPECT_EQ(colour, layer.Palette()[i]) << row[3];
      // The map paints the prototype's own pixel in that colour, unless a
      // later prototype shares its pixel.
      const std::int32_t x = Pixel(layer.Wx()[i]);
      const std::int32_t y = Pixel(layer.Wy()[i]);
      bool shared = false;
      // Looks only at later prototypes, as the last one on a shared pixel gives it its colour.
      for (std::int32_t k = i + 1; k < layer.ClassCount(); ++k)
        shared |= Pixel(layer.Wx()[k]) == x && Pixel(layer.Wy()[k]) == y;
      // Compares only pixels 10 to 290, coordinates of about -1.4 to 1.4. A prototype at 1.45
      // would fall on pixel 295 and is skipped.
      if (!shared && x >= 10 && x <= 290 && y >= 10 && y <= 290) {
        EXPECT_EQ(right.Pixel(x, y), colour);
      }
    }
  }
}

TEST_F(CompetitiveStateTest, AskingForTheTableChangesNeitherLayerNorPanels) {
  // Gives the layer, both panels and the pen something that an unwanted reset or redraw would
  // visibly change.
  demo.Train();
  demo.DrawVoronoi();
  const PrototypeLayer& layer = demo.Layer();
  // Plain auto takes these by value; references would compare the layer with itself.
  const auto wx = layer.Wx();
  const auto wy = layer.Wy();
  const auto palette = layer.Palette();
  const double px = layer.Px();
  const std::vector<Colour> l = RasterOf(left);
  const std::vector<Colour> r = RasterOf(right);
  const Colour pen = left.PenColor();
  const std::string calls = random.calls;

  // Asking twice also shows that the first request left nothing behind that alters the second.
  const std::string first = StateTableCsv(state);
  EXPECT_EQ(StateTableCsv(state), first);

  EXPECT_EQ(layer.Wx(), wx);
  EXPECT_EQ(layer.Wy(), wy);
  EXPECT_EQ(layer.Palette(), palette);
  EXPECT_EQ(layer.Px(), px);
  EXPECT_TRUE(std::equal(l.begin(), l.end(), left.Pixels()));
  EXPECT_TRUE(std::equal(r.begin(), r.end(), right.Pixels()));
  EXPECT_EQ(left.PenColor(), pen);
  // An unchanged log proves that building the table drew no random number, so later runs aren't
  // shifted.
  EXPECT_EQ(random.calls, calls);
}

}  // namespace
