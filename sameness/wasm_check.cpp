// The parts of the seeded runs whose core files the WebAssembly compiler
// takes today (Wendor's network and drawing, Mureth's prototypes and
// Voronoi map, Tarsil's trainer and line, the own exp, log and cos): built
// natively and with em++, run under node, the two must print the same bytes.
// WebAssembly computes the extended expressions with the software type.
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <utility>

#include "common/core/extended.h"
#include "common/core/extended_math.h"
#include "common/core/plot_panel.h"
#include "common/core/portable_math.h"
#include "common/core/testing/fakes.h"
#include "competitive/core/prototype_layer.h"
#include "competitive/core/voronoi_map.h"
#include "multilayer/core/two_layer_network.h"
#include "multilayer/tests/circle_step.h"
#include "perceptron/core/perceptron_trainer.h"
#include "perceptron/tests/tarsil_rig.h"

namespace {

std::uint64_t hash = 0xcbf29ce484222325u;

template <class T>
void Add(const T& value) {
  const auto* bytes = reinterpret_cast<const unsigned char*>(&value);
  for (std::size_t i = 0; i < sizeof value; ++i) hash = (hash ^ bytes[i]) * 0x100000001b3u;
}

// The ten bytes of the value, the same in either representation.
void AddExtended(Extended x) {
  unsigned char bytes[10];
  std::memcpy(bytes, &x, sizeof bytes);
  Add(bytes);
}

void AddRaster(const PlotPanel& panel) {
  for (std::int32_t i = 0; i < PlotPanel::Size * PlotPanel::Size; ++i) Add(panel.Pixels()[i]);
}

void Print(const char* label) {
  std::printf("%s: %016llx\n", label, static_cast<unsigned long long>(hash));
  hash = 0xcbf29ce484222325u;
}

// Seeded Tarsil runs as the golden file's: weights, the raster of samples
// and lines. Printing only on the first of repeated runs.
void Tarsil(bool print) {
  TarsilRigWith<BudgetRandom> rig(BudgetRandom(7));
  PerceptronTrainer& trainer = rig.trainer;
  trainer.InitNet();
  int n = 0;
  for (const auto& [size, eta] : {std::pair{"11", "0.1"}, std::pair{"11", "0.1"},
                                  std::pair{"2001", "0.5"}, std::pair{"15", "3"}}) {
    rig.epochField.SetText(size);
    rig.rateField.SetText(eta);
    trainer.Train();
    ++n;
    if (!print) continue;
    Add(trainer.w());
    std::printf("tarsil run %d weights: %a %a %a\n", n, trainer.w()[0], trainer.w()[1],
                trainer.w()[2]);
    AddRaster(rig.plot);
    Print(("tarsil run " + std::to_string(n) + " raster").c_str());
  }
}

void Mureth(bool print) {
  BudgetRandom random(5);
  PrototypeLayer layer(random);
  PlotPanel left, right;
  left.ClearPanel();
  layer.FillPalette();
  for (const std::int32_t classes : {9, 32}) {
    layer.SetClassCount(classes);
    layer.InitPrototypes();
    for (int run = 0; run < 5; ++run) layer.RunEpochs(left);
    DrawVoronoi(layer, right);
    if (!print) continue;
    Add(layer.Wx());
    Add(layer.Wy());
    Print(classes == 9 ? "mureth prototypes, 9" : "mureth prototypes, 32");
    AddRaster(left);
    Print("mureth trails raster");
    AddRaster(right);
    Print("mureth voronoi raster");
  }
}

double Seconds(std::chrono::steady_clock::time_point since) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

}  // namespace

int main(int argc, char** argv) {
  // With an argument, only the time of the Tarsil and Mureth runs, to
  // stderr, repeated that many times.
  const int repeats = argc > 1 ? std::atoi(argv[1]) : 0;
  for (int i = -200000; i <= 200000; ++i) Add(portable::Exp(i * 0.00371));
  Print("exp");

  for (int i = 1; i <= 200000; ++i) AddExtended(portable::Log(Extended(i) / 200001));
  Print("extended log");
  for (int i = -200000; i <= 200000; ++i) AddExtended(portable::Cos(Extended(i) / 20000));
  Print("extended cos");
  // Decimal literals: natively rounded once to 64 bits, in WebAssembly to
  // 113 bits and then to 64.
  for (const Extended literal :
       {Extended(6.283185307L), Extended(0.1L), Extended(0.0005L), Extended(1.5707963267948966192L),
        Extended(2.7182818284590452354L), Extended(1e-5L), Extended(123456.789L)}) {
    AddExtended(literal);
  }
  Print("extended literals");

  for (const std::int32_t n : {6, 256}) {
    BudgetRandom random(11);
    TwoLayerNetwork net;
    net.SetNeuronCount(n);
    net.InitWeights(random);
    for (int step = 0; step < 3000; ++step) Add(CircleStep(net, random));
    Add(net.W());
    Add(net.V());
    Print(n == 6 ? "wendor network, 6 neurons" : "wendor network, 256 neurons");
  }

  const auto tarsilStart = std::chrono::steady_clock::now();
  for (int r = 0; r < std::max(repeats, 1); ++r) Tarsil(r == 0);
  const double tarsilSeconds = Seconds(tarsilStart);
  const auto murethStart = std::chrono::steady_clock::now();
  for (int r = 0; r < std::max(repeats, 1); ++r) Mureth(r == 0);
  const double murethSeconds = Seconds(murethStart);
  if (repeats > 0) {
    std::fprintf(stderr, "tarsil %.3f ms, mureth %.3f ms per run\n", 1e3 * tarsilSeconds / repeats,
                 1e3 * murethSeconds / repeats);
  }
  return 0;
}
