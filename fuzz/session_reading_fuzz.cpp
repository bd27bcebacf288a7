// Fuzzes the reading of saved sessions. The first input byte picks the
// program (its value modulo 3: Tarsil, Wendor, Mureth); the rest is the
// file's text. The oracle: a refused file leaves the program exactly as it
// was; an accepted one is taken in whole, so that saving it again and
// loading that into a fresh program gives the same text once more.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "common/core/plot_panel.h"
#include "common/core/random_source.h"
#include "common/core/session_file.h"
#include "common/core/testing/fakes.h"
#include "competitive/core/mureth_session.h"
#include "multilayer/core/wendor_session.h"
#include "perceptron/core/tarsil_session.h"

namespace {

struct Tarsil {
  Tarsil() {
    random.FixSeed(1);
    trainer.Attach({&epoch, &rate, &plot, &report, &notices, nullptr, &separator});
    trainer.InitNet();
  }
  TarsilParts Parts() { return {trainer, random, epoch, rate, plot, report}; }
  std::string Save() { return SaveTarsilSession(Parts(), report.lines); }
  void Load(std::string_view text) { LoadTarsilSession(text, Parts()); }

  ClockRandom random;
  FakeField epoch, rate;
  PlotPanel plot;
  VectorReport report;
  RecordingNotices notices;
  SeparatorChar separator = '.';
  PerceptronTrainer trainer{random};
};

struct Wendor {
  Wendor() {
    random.FixSeed(1);
    run.Attach({&neurons, &epoch, &iterations, &left, &right, &notices});
    run.InitNet();
  }
  WendorParts Parts() { return {run, random, neurons, epoch, iterations, left, right}; }
  std::string Save() { return SaveWendorSession(Parts()); }
  void Load(std::string_view text) { LoadWendorSession(text, Parts()); }

  ClockRandom random;
  FakeField neurons, epoch, iterations;
  PlotPanel left, right;
  RecordingNotices notices;
  BackpropRun run{random};
};

struct Mureth {
  Mureth() {
    random.FixSeed(1);
    demo.Attach({&epoch, &classes, &left, &right, &notices});
    demo.FormCreate();
  }
  MurethParts Parts() { return {demo, random, epoch, classes, left, right}; }
  std::string Save() { return SaveMurethSession(Parts()); }
  void Load(std::string_view text) { LoadMurethSession(text, Parts()); }

  ClockRandom random;
  FakeField epoch, classes;
  PlotPanel left, right;
  RecordingNotices notices;
  CompetitiveDemo demo{random};
};

template <class Program>
void Check(std::string_view text) {
  // Static: a fresh program per input would cost more than the reading.
  static Program program;
  const std::string before = program.Save();
  try {
    program.Load(text);
  } catch (const session::Refused&) {
    if (program.Save() != before) std::abort();  // a refusal changed something
    return;
  }
  const std::string taken = program.Save();
  Program fresh;
  fresh.Load(taken);
  if (fresh.Save() != taken) std::abort();  // not taken in whole
  program.Load(before);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
  switch (data[0] % 3) {
    case 0: Check<Tarsil>(text); break;
    case 1: Check<Wendor>(text); break;
    default: Check<Mureth>(text); break;
  }
  return 0;
}
