#include "sameness/seeded_runs.h"

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string_view>

#include "common/core/csv_writer.h"
#include "common/core/extended_math.h"
#include "common/core/plot_panel.h"
#include "common/core/portable_math.h"
#include "common/core/testing/fakes.h"
#include "common/core/testing/recorded_figures.h"
#include "competitive/core/competitive_demo.h"
#include "competitive/core/competitive_figures.h"
#include "competitive/core/competitive_state.h"
#include "multilayer/core/backprop_figures.h"
#include "multilayer/core/backprop_run.h"
#include "multilayer/core/backprop_state.h"
#include "perceptron/core/perceptron_figures.h"
#include "perceptron/core/perceptron_state.h"
#include "perceptron/core/perceptron_trainer.h"

namespace {

// The seeded runs are written with a full stop, whatever the machine says.
constexpr SeparatorChar kFullStop = '.';

// FNV-1a, 64 bits: small, and the same everywhere.
class Hash {
 public:
  void Add(const void* data, std::size_t size) {
    const auto* bytes = static_cast<const unsigned char*>(data);
    for (std::size_t i = 0; i < size; ++i) value_ = (value_ ^ bytes[i]) * 0x100000001b3u;
  }
  std::uint64_t Value() const { return value_; }

 private:
  std::uint64_t value_ = 0xcbf29ce484222325u;
};

class Text {
 public:
  void Line(std::string_view label, std::string_view value) {
    text_.append(label).append(": ").append(value).push_back('\n');
  }
  void Hex(std::string_view label, std::uint64_t value) {
    char buffer[24];
    std::snprintf(buffer, sizeof buffer, "%016llx", static_cast<unsigned long long>(value));
    Line(label, buffer);
  }
  void Real(std::string_view label, double value) {
    char buffer[40];
    std::snprintf(buffer, sizeof buffer, "%a", value);
    Line(label, buffer);
  }
  void Raster(std::string_view label, const PlotPanel& panel) {
    Hash hash;
    hash.Add(panel.Pixels(), sizeof(Colour) * PlotPanel::Size * PlotPanel::Size);
    Hex(label, hash.Value());
  }
  void Csv(std::string_view label, const StateTable& table) {
    const std::string csv = StateTableCsv(table);
    Hash hash;
    hash.Add(csv.data(), csv.size());
    char buffer[48];
    std::snprintf(buffer, sizeof buffer, "%016llx, %zu bytes",
                  static_cast<unsigned long long>(hash.Value()), csv.size());
    Line(label, buffer);
  }
  void Figures(std::string_view prefix, const LearningFigures& figures) {
    for (const auto& [name, value] : RecordedFigures(figures).lines) {
      Line(std::string(prefix) + name, value);
    }
  }
  std::string Take() { return std::move(text_); }

 private:
  std::string text_;
};

void Tarsil(Text& out) {
  BudgetRandom random(7);
  FakeField epoch, rate;
  PlotPanel plot;
  VectorReport report;
  RecordingNotices notices;
  PerceptronTrainer trainer(random);
  trainer.Attach({&epoch, &rate, &plot, &report, &notices, nullptr, &kFullStop});
  trainer.InitNet();
  const PerceptronState state(trainer);
  const PerceptronFigures figures(trainer, kFullStop);
  struct Run {
    const char* epoch;
    const char* rate;
  };
  int n = 0;
  for (const Run run : {Run{"11", "0.1"}, Run{"11", "0.1"}, Run{"2001", "0.5"}, Run{"15", "3"}}) {
    epoch.SetText(run.epoch);
    rate.SetText(run.rate);
    trainer.Train();
    const std::string at = "tarsil run " + std::to_string(++n) + " ";
    for (std::size_t i = 0; i < 3; ++i) out.Real(at + "w" + std::to_string(i), trainer.w()[i]);
    for (const std::string& line : report.lines) out.Line(at + "report", line);
    out.Raster(at + "raster", plot);
    out.Csv(at + "csv", state);
    out.Figures(at + "figure ", figures);
  }
}

void Wendor(Text& out) {
  BudgetRandom random(11);
  FakeField neurons("6"), epoch("1000"), iterations;
  PlotPanel left, right;
  RecordingNotices notices;
  BackpropRun run(random);
  run.Attach({&neurons, &epoch, &iterations, &left, &right, &notices, nullptr});
  run.InitNet();
  const BackpropState state(run);
  const BackpropFigures figures(run, kFullStop);
  struct Step {
    const char* neurons;
    const char* epoch;
    bool reset;
  };
  int n = 0;
  for (const Step step : {Step{"6", "1000", false}, Step{"6", "1000", false},
                          Step{"256", "400", true}, Step{"13", "250", false}}) {
    neurons.SetText(step.neurons);
    epoch.SetText(step.epoch);
    if (step.reset) run.InitNet();
    run.Train();
    const std::string at = "wendor run " + std::to_string(++n) + " ";
    out.Line(at + "iterations", iterations.Text());
    out.Real(at + "output bias", run.Network().V()[0]);
    out.Raster(at + "samples raster", left);
    out.Raster(at + "map raster", right);
    out.Csv(at + "csv", state);
    out.Figures(at + "figure ", figures);
  }
}

void Mureth(Text& out) {
  BudgetRandom random(5);
  FakeField epoch, classes;
  PlotPanel left, right;
  RecordingNotices notices;
  CompetitiveDemo demo(random);
  demo.Attach({&epoch, &classes, &left, &right, &notices, nullptr});
  demo.FormCreate();
  const CompetitiveState state(demo);
  const CompetitiveFigures figures(demo, kFullStop);
  struct Run {
    const char* epoch;
    const char* classes;
  };
  int n = 0;
  for (const Run run : {Run{"200", "9"}, Run{"200", "9"}, Run{"5000", "32"}, Run{"50", "2"}}) {
    epoch.SetText(run.epoch);
    classes.SetText(run.classes);
    demo.Train();
    demo.DrawVoronoi();
    const std::string at = "mureth run " + std::to_string(++n) + " ";
    out.Raster(at + "trails raster", left);
    out.Raster(at + "voronoi raster", right);
    out.Csv(at + "csv", state);
    out.Figures(at + "figure ", figures);
  }
}

// The functions themselves over a grid of arguments, so that a difference
// shows even where no picture happens to reveal it.
void Functions(Text& out) {
  Hash exp, log, cos;
  for (int i = -200000; i <= 200000; ++i) {
    const double e = portable::Exp(i * 0.00371);
    exp.Add(&e, sizeof e);
    const double u = (i + 200001) * 0x1p-19;
    const double l = static_cast<double>(portable::Log(u));
    log.Add(&l, sizeof l);
    const double c = static_cast<double>(portable::Cos(u * 6.283185307L));
    cos.Add(&c, sizeof c);
  }
  out.Hex("exp", exp.Value());
  out.Hex("log", log.Value());
  out.Hex("cos", cos.Value());
}

}  // namespace

std::string SeededRuns() {
  Text out;
  Functions(out);
  Tarsil(out);
  Wendor(out);
  Mureth(out);
  return out.Take();
}
