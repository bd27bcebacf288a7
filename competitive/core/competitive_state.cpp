/*
 * Lists the prototypes in use as table rows with their map colours, and hands out the further
 * tables that belong to the same state. Rows reads the layer on each call and formats colours
 * through HexColour.
 */
#include "competitive/core/competitive_state.h"

#include <array>

namespace {
constexpr std::array<std::string_view, 4> kColumns{"prototyp", "x", "y", "kolor"};
}  // namespace

// The lowest byte comes first in the text: 0x00FF8000 splits into 00, 80 and FF and gives
// "#0080FF". The seven characters have no terminating zero, so pass the length along with the
// pointer.
std::array<char, 7> HexColour(Colour colour) {
  constexpr char digits[] = "0123456789ABCDEF";
  const std::uint32_t channels[] = {colour & 0xFFu, (colour >> 8) & 0xFFu, (colour >> 16) & 0xFFu};
  std::array<char, 7> text{'#'};
  for (std::size_t i = 0; i < 3; ++i) {
    text[1 + 2 * i] = digits[channels[i] >> 4];
    text[2 + 2 * i] = digits[channels[i] & 0xFu];
  }
  return text;
}

std::span<const std::string_view> CompetitiveState::Columns() const { return kColumns; }

void CompetitiveState::Rows(StateRowSink& sink) const {
  const PrototypeLayer& layer = demo_.Layer();
  const std::int32_t count = layer.ClassCount() < PrototypeLayer::MaxPrototypes
                                 ? layer.ClassCount()
                                 : PrototypeLayer::MaxPrototypes;
  for (std::int32_t i = 0; i < count; ++i) {
    // In the safe look a prototype has a colour once a map has given it one.
    const bool safelyColoured = i < layer.SafeColoured();
    const auto colour = HexColour(safelyColoured ? layer.SafeMapColours()[i] : layer.Palette()[i]);
    // The cell stays empty only in the safe look for a prototype that has no map colour yet. The
    // text is a view into `colour`, which therefore has to live until the row is handed over.
    const StateCell colourCell =
        safelyColoured || !layer.SafeColours()
            ? StateCell::Text(std::string_view(colour.data(), colour.size()))
            : StateCell{};
    const std::array<StateCell, kColumns.size()> row{StateCell::Integer(i + 1),
                                                     StateCell::Real(layer.Wx()[i]),
                                                     StateCell::Real(layer.Wy()[i]), colourCell};
    sink.Row(row);
  }
}

// Indexes run from 0 in the order parameters, samples, chart points, and null marks the end. The
// pointers are to members, so they last only as long as this object.
const StateTable* CompetitiveState::Appendix(std::size_t index) const {
  const std::array<const StateTable*, 3> tables{&parameters_, &samples_, &curveTable_};
  return index < tables.size() ? tables[index] : nullptr;
}
