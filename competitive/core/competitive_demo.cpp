/*
 * Links the window's fields and panels to the prototype layer. Attach stores the pointers that the
 * other operations use, and FormCreate then fills the fields and makes the first reset. Reset and
 * training both read the fields again, while drawing the map uses the layer as it stands.
 */
#include "competitive/core/competitive_demo.h"

#include <string>

#include "common/core/colour.h"
#include "common/core/number_text.h"
#include "competitive/core/safe_voronoi.h"
#include "competitive/core/voronoi_map.h"

namespace {
// Each fallback is kept as text for the field and as a number for the layer; the two must agree.
constexpr std::string_view EpochFallbackText = "200";
constexpr std::int32_t EpochFallback = 200;
constexpr std::string_view ClassFallbackText = "9";
constexpr std::int32_t ClassFallback = 9;
constexpr std::int32_t TrailPenWidth = 2;
}  // namespace

void CompetitiveDemo::Attach(const CompetitiveIo& io) {
  RequireAttached("CompetitiveDemo", {{io.edtNLoop, "edtNLoop"},
                                      {io.edtNClass, "edtNClass"},
                                      {io.imgL, "imgL"},
                                      {io.imgR, "imgR"},
                                      {io.notices, "notices"}});
  io_ = io;
}

void CompetitiveDemo::FormCreate() {
  // The fields are filled first because InitNet reads them back; seeding also comes before it, so
  // that the fresh prototypes follow the new seed.
  SetFieldText(*io_.edtNLoop, FormatInteger(layer_.EpochSize()));
  SetFieldText(*io_.edtNClass, FormatInteger(layer_.ClassCount()));
  random_.SeedFromClock();
  layer_.FillPalette();
  InitNet();
}

void CompetitiveDemo::ReadParameters() {
  layer_.SetEpochSize(ReadInteger(*io_.edtNLoop, *io_.notices, EpochFallbackText, EpochFallback));
  std::int32_t count = ReadInteger(*io_.edtNClass, *io_.notices, ClassFallbackText, ClassFallback);
  // A number that parses can still be out of range: 40 brings a notice, and both field and layer
  // get 9.
  if (count < MinClassCount || count > MaxClassCount) {
    io_.notices->ShowNotice(std::string(MsgClassCountRange));
    SetFieldText(*io_.edtNClass, ClassFallbackText);
    count = ClassFallback;
  }
  layer_.SetClassCount(count);
}

void CompetitiveDemo::InitNet() {
  ReadParameters();
  layer_.InitPrototypes();
  layer_.ClearCounts();
  layer_.ForgetSafeMap();
  io_.imgL->ClearPanel();
  io_.imgL->SetPenWidth(TrailPenWidth);
  io_.imgL->SetPenColor(colours::Black);
  io_.imgR->ClearPanel();
}

void CompetitiveDemo::Train() {
  ReadParameters();
  layer_.RunEpochs(*io_.imgL, io_.progress);
}

void CompetitiveDemo::DrawVoronoi() {
  if (layer_.SafeColours()) {
    DrawSafeVoronoi(layer_, *io_.imgR);
  } else {
    // The plain map replaces the colour-safe one on the panel, so the layer must not keep the old
    // safe map.
    layer_.ForgetSafeMap();
    ::DrawVoronoi(layer_, *io_.imgR);
  }
  layer_.MapPainted();
}
