// The parts of the seeded runs whose core files the WebAssembly compiler
// takes today (Wendor's network and drawing, Mureth's prototypes and
// Voronoi map, the own exp): built natively and with em++, run under node,
// the two must print the same bytes.
#include <cstdint>
#include <cstdio>

#include "common/core/plot_panel.h"
#include "common/core/portable_math.h"
#include "common/core/testing/fakes.h"
#include "competitive/core/prototype_layer.h"
#include "competitive/core/voronoi_map.h"
#include "multilayer/core/two_layer_network.h"

namespace {

std::uint64_t hash = 0xcbf29ce484222325u;

template <class T>
void Add(const T& value) {
  const auto* bytes = reinterpret_cast<const unsigned char*>(&value);
  for (std::size_t i = 0; i < sizeof value; ++i) hash = (hash ^ bytes[i]) * 0x100000001b3u;
}

void Print(const char* label) {
  std::printf("%s: %016llx\n", label, static_cast<unsigned long long>(hash));
  hash = 0xcbf29ce484222325u;
}

}  // namespace

int main() {
  for (int i = -200000; i <= 200000; ++i) Add(portable::Exp(i * 0.00371));
  Print("exp");

  for (const std::int32_t n : {6, 256}) {
    BudgetRandom random(11);
    TwoLayerNetwork net;
    net.N = n;
    net.InitWeights(random);
    for (int step = 0; step < 3000; ++step) {
      net.x[1] = 8.0 * random.Uniform() - 4.0;
      net.x[2] = 8.0 * random.Uniform() - 4.0;
      const double d = net.x[1] * net.x[1] + net.x[2] * net.x[2] < 4.0 ? 1.0 : 0.0;
      const double y = net.Forward();
      Add(y);
      net.Backward(y, d);
    }
    Add(net.W);
    Add(net.V);
    Print(n == 6 ? "wendor network, 6 neurons" : "wendor network, 256 neurons");
  }

  BudgetRandom random(5);
  PrototypeLayer layer(random);
  PlotPanel left, right;
  left.ClearPanel();
  layer.FillPalette();
  for (const std::int32_t classes : {9, 32}) {
    layer.ClassCount = classes;
    layer.InitPrototypes();
    for (int run = 0; run < 5; ++run) layer.RunEpochs(left);
    DrawVoronoi(layer, right);
    Add(layer.Wx);
    Add(layer.Wy);
    Print(classes == 9 ? "mureth prototypes, 9" : "mureth prototypes, 32");
    for (std::int32_t i = 0; i < PlotPanel::Size * PlotPanel::Size; ++i) Add(left.Pixels()[i]);
    Print("mureth trails raster");
    for (std::int32_t i = 0; i < PlotPanel::Size * PlotPanel::Size; ++i) Add(right.Pixels()[i]);
    Print("mureth voronoi raster");
  }
  return 0;
}
