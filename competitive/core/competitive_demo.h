#pragma once

#include <cstdint>
#include <string_view>

#include "common/core/demo_io.h"
#include "common/core/param_field.h"
#include "common/core/plot_panel.h"
#include "common/core/random_source.h"
#include "competitive/core/prototype_layer.h"

// What the window hands the demo: its two fields, its two panels and the
// notice box. The window owns them; the demo only uses them. Named by the
// rule of common/core/demo_io.h.
struct CompetitiveIo {
  TextField* edtNLoop = nullptr;   // epoch size
  TextField* edtNClass = nullptr;  // class count
  PlotPanel* imgL = nullptr;       // prototype trails
  PlotPanel* imgR = nullptr;       // Voronoi map
  NoticeSink* notices = nullptr;
  ProgressSink* progress = nullptr;  // asked now and then during a run
};

inline constexpr std::string_view MsgClassCountRange =
    "Liczba klas powinna się zawierać w przedziale od 2 do 32 ..";

// The competitive-learning demo: its parameters, reset, training run and
// Voronoi map. Lives as long as the program; the window's handlers call
// these operations and nothing else.
class CompetitiveDemo {
 public:
  static constexpr std::int32_t MinClassCount = 2;
  static constexpr std::int32_t MaxClassCount = 32;

  explicit CompetitiveDemo(RandomSource& random) : random_(random), layer_(random) {}
  // A demo whose layer starts from given values, so that a case can begin
  // from a known layer.
  CompetitiveDemo(RandomSource& random, const PrototypeLayer::State& values)
      : random_(random), layer_(random, values) {}

  // Binds the window's objects; must precede every other operation. Throws
  // std::invalid_argument when one of them but the progress sink is null.
  void Attach(const CompetitiveIo& io);

  // Start-up: fields from the state, seeding, the palette, then a reset.
  void FormCreate();
  // Epoch size, then class count (kept within 2..32), each by the
  // parse-or-fallback rule.
  void ReadParameters();
  // Reset: fresh prototypes, both panels cleared, left pen 2 wide and black.
  // The palette stays and the generator is not seeded again.
  void InitNet();
  // Training run: ten epochs drawn on the left panel; the right one stays.
  void Train();
  // Paints the nearest-prototype map of the prototypes as they stand.
  void DrawVoronoi();
  // The look of the maps painted from now on: the palette (the default) or
  // the colour-safe look of safe_voronoi.h.
  void SetSafeColours(bool on) { layer_.SetSafeColours(on); }
  bool SafeColours() const { return layer_.SafeColours(); }

  const PrototypeLayer& Layer() const { return layer_; }
  // The layer's every value, from a saved session.
  void Resume(const PrototypeLayer::State& values) { layer_.Resume(values); }
  const RandomSource& Random() const { return random_; }

 private:
  RandomSource& random_;
  PrototypeLayer layer_;
  CompetitiveIo io_;
};
