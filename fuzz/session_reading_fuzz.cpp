// Fuzzes the reading of saved sessions. The first input byte picks the
// program (its value modulo 3: Tarsil, Wendor, Mureth); the rest is the
// file's text. The oracle: a refused file leaves the program exactly as it
// was; an accepted one is taken in whole, so that saving it again and
// loading that into a fresh program gives the same text once more. Then an
// accepted session goes through every action the window offers (short
// runs, shown sample by sample or stopped after one, the reset, the maps,
// the figures, the tables as CSV), under the sanitizers; whatever the
// actions leave must save and load again as it is.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "common/core/csv_writer.h"
#include "common/core/fp_error.h"
#include "common/core/learning_curves.h"
#include "common/core/learning_figures.h"
#include "common/core/plot_panel.h"
#include "common/core/random_source.h"
#include "common/core/session_file.h"
#include "common/core/testing/fakes.h"
#include "competitive/core/competitive_figures.h"
#include "competitive/core/competitive_sample_figures.h"
#include "competitive/core/competitive_state.h"
#include "competitive/core/mureth_session.h"
#include "competitive/core/prototype_marks.h"
#include "multilayer/core/backprop_figures.h"
#include "multilayer/core/backprop_sample_figures.h"
#include "multilayer/core/backprop_state.h"
#include "multilayer/core/hidden_lines.h"
#include "multilayer/core/wendor_session.h"
#include "perceptron/core/perceptron_figures.h"
#include "perceptron/core/perceptron_sample_figures.h"
#include "perceptron/core/perceptron_state.h"
#include "perceptron/core/tarsil_session.h"

namespace {

// Takes figures and marks as a window would show them.
struct Shown final : FigureSink, MarkSink {
  void Figure(std::string_view label, std::string_view value) override {
    text.append(label).append(value);
  }
  void Mark(std::int32_t x, std::int32_t y) override { text += std::to_string(x + y); }
  std::string text;
};

// The watcher of a run: asked after every sample when the run is shown
// sample by sample, and ending it after `stopAfter` samples, as a stop does.
struct Pacer final : ProgressSink {
  bool GoOn(std::int64_t done, std::int64_t) override { return done < stopAfter; }
  std::int64_t AskInterval() const override { return stepping ? 1 : DefaultInterval; }
  bool stepping = false;
  std::int64_t stopAfter = INT64_MAX;
};

// An action as the window runs it: a floating-point failure is reported to
// the user, and the program goes on.
template <class Action>
void Guarded(Action action) {
  try {
    action();
  } catch (const FloatingPointError&) {
  }
}

// What the explanations window draws of the chart: every point's mean.
void ShowCurves(const LearningCurves& curves, Shown& shown) {
  for (const CurveSeries& series : curves.Series())
    for (const CurvePoint& point : series.curve->Points())
      shown.text += std::to_string(static_cast<double>(point.at) + point.Mean());
}

void ShowAll(const LearningFigures& figures, const SpokenFigures& words,
             const SampleFigures& sample, const StateTable& state, const LearningCurves& curves,
             int plots) {
  Shown shown;
  figures.Figures(shown);
  for (int plot = 0; plot < plots; ++plot) shown.text += words.PlotDescription(plot);
  shown.text += words.Result();
  if (sample.HasSample()) {
    sample.Details(shown);
    shown.text += sample.SpokenSample();
    sample.Marks(shown);
  }
  shown.text += StateTableCsv(state);
  ShowCurves(curves, shown);
}

struct Tarsil {
  Tarsil() {
    random.FixSeed(1);
    trainer.Attach({&epoch, &rate, &plot, &report, &notices, &pacer, &separator});
    trainer.InitNet();
  }
  TarsilParts Parts() { return {trainer, random, epoch, rate, plot, report}; }
  std::string Save() { return SaveTarsilSession(Parts(), report.lines); }
  void Load(std::string_view text) { LoadTarsilSession(text, Parts()); }
  void Show() const {
    const PerceptronState state(trainer);
    ShowAll(PerceptronFigures(trainer, separator), PerceptronFigures(trainer, separator),
            PerceptronSampleFigures(trainer, separator), state, state.Curves(), 1);
  }
  void Run() {
    Guarded([this] { trainer.Train(); });
  }
  void Reset() { trainer.InitNet(); }
  void Maps() {}  // no map of its own
  void ShortRuns() { epoch.SetText("5"); }

  ClockRandom random;
  FakeField epoch, rate;
  PlotPanel plot;
  VectorReport report;
  RecordingNotices notices;
  SeparatorChar separator = '.';
  Pacer pacer;
  PerceptronTrainer trainer{random};
};

struct Wendor {
  Wendor() {
    random.FixSeed(1);
    run.Attach({&neurons, &epoch, &iterations, &left, &right, &notices, &pacer});
    run.InitNet();
  }
  WendorParts Parts() { return {run, random, neurons, epoch, iterations, left, right}; }
  std::string Save() { return SaveWendorSession(Parts()); }
  void Load(std::string_view text) { LoadWendorSession(text, Parts()); }
  void Show() const {
    const SeparatorChar separator = ',';
    const BackpropState state(run);
    ShowAll(BackpropFigures(run, separator), BackpropFigures(run, separator),
            BackpropSampleFigures(run, separator), state, state.Curves(), 2);
    Shown shown;
    for (const HiddenLine& line : HiddenNeuronLines(run.Network()))
      shown.text += std::to_string(line.x0 + line.y0 + line.x1 + line.y1);
  }
  void Run() {
    Guarded([this] { run.Train(); });
  }
  void Reset() { run.InitNet(); }
  void Maps() {}  // the runs alone paint the map
  void ShortRuns() { epoch.SetText("5"); }

  ClockRandom random;
  FakeField neurons, epoch, iterations;
  PlotPanel left, right;
  RecordingNotices notices;
  Pacer pacer;
  BackpropRun run{random};
};

struct Mureth {
  Mureth() {
    random.FixSeed(1);
    demo.Attach({&epoch, &classes, &left, &right, &notices, &pacer});
    demo.FormCreate();
  }
  MurethParts Parts() { return {demo, random, epoch, classes, left, right}; }
  std::string Save() { return SaveMurethSession(Parts()); }
  void Load(std::string_view text) { LoadMurethSession(text, Parts()); }
  void Show() const {
    const SeparatorChar separator = '.';
    const CompetitiveState state(demo);
    ShowAll(CompetitiveFigures(demo, separator), CompetitiveFigures(demo, separator),
            CompetitiveSampleFigures(demo, separator), state, state.Curves(), 2);
    Shown shown;
    PrototypeMarks(demo.Layer()).Marks(shown);
  }
  void Run() {
    Guarded([this] { demo.Train(); });
  }
  void Reset() { demo.InitNet(); }
  void Maps() {
    demo.SetSafeColours(!demo.SafeColours());
    demo.DrawVoronoi();
    demo.SetSafeColours(!demo.SafeColours());
    demo.DrawVoronoi();
  }
  void ShortRuns() { epoch.SetText("5"); }

  ClockRandom random;
  FakeField epoch, classes;
  PlotPanel left, right;
  RecordingNotices notices;
  Pacer pacer;
  CompetitiveDemo demo{random};
};

// A value loaded at a bound that no lifetime of runs reaches (a count of
// 2^62, a network entry of 1e100) is carried past it by the runs here: the
// one refusal that is not the program's fault.
bool PastALifetimeBound(std::string_view why) {
  return why.find(std::to_string(session::HighestCount)) != std::string_view::npos ||
         why.find("od -1e100 do 1e100.") != std::string_view::npos;
}

// Saves `program` and loads that into a fresh one: it must be taken in
// whole, whatever the actions left.
template <class Program>
void ExpectSavedWhole(Program& program) {
  const std::string saved = program.Save();
  Program again;
  try {
    again.Load(saved);
  } catch (const session::Refused& refused) {
    if (PastALifetimeBound(refused.what())) return;
    std::fprintf(stderr, "Saved after the actions, refused: %s\n", refused.what());
    std::abort();  // the program saved what it cannot load
  }
  if (again.Save() != saved) std::abort();
}

// Every action after a load, as the window shows its pictures and figures
// after each. The runs are kept short: the loaded epoch fields could ask
// for two billion samples.
template <class Program>
void Act(Program& program) {
  program.Show();
  program.Maps();
  program.Show();
  program.ShortRuns();
  program.pacer.stepping = true;
  program.pacer.stopAfter = 1;
  program.Run();
  program.Show();
  program.pacer.stopAfter = INT64_MAX;
  program.Run();
  program.pacer.stepping = false;
  program.Show();
  program.Run();
  program.Show();
  program.Maps();
  program.Show();
  ExpectSavedWhole(program);
  program.Reset();
  program.Run();
  program.Show();
  ExpectSavedWhole(program);
}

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
  Act(fresh);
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
