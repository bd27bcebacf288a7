/*
 * Plays fixed sessions of three demos on in-memory rigs and writes what they leave as labelled
 * lines of text. SeededRuns passes one Text through Functions, Tarsil, Wendor and Mureth; each
 * demo builds its own rig with a fixed seed, initialises it, and gives Runs its fields, steps and
 * a callback that trains and writes the demo's own lines. Rasters and tables go in as hashes. The
 * order of parts, steps and labels is part of the text, so changing it breaks the match with the
 * golden file.
 */
#include "sameness/seeded_runs.h"

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <string>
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
#include "competitive/tests/mureth_rig.h"
#include "multilayer/core/backprop_figures.h"
#include "multilayer/core/backprop_run.h"
#include "multilayer/core/backprop_state.h"
#include "multilayer/tests/wendor_rig.h"
#include "perceptron/core/perceptron_figures.h"
#include "perceptron/core/perceptron_state.h"
#include "perceptron/core/perceptron_trainer.h"
#include "perceptron/tests/tarsil_rig.h"

namespace {

// The seeded runs are written with a full stop, whatever the machine says.
constexpr SeparatorChar kFullStop = '.';

// FNV-1a, 64 bits: small, and the same everywhere.
class Hash {
 public:
  void Add(const void* data, std::size_t size) {
    const auto* bytes = static_cast<const unsigned char*>(data);
    // The product wraps modulo 2 to the 64th, which unsigned arithmetic defines. Successive Add
    // calls hash like one call over the joined bytes.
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
    // %a writes the double's binary value without decimal rounding: 0.5 becomes 0x1p-1, so a
    // change in the last bit shows.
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
    // At most 16 hash digits, 2 characters for the comma and space, 20 for a 64-bit length, 6 for
    // the last word with its space and 1 for the terminator: 45 of the 48.
    std::snprintf(buffer, sizeof buffer, "%016llx, %zu bytes",
                  static_cast<unsigned long long>(hash.Value()), csv.size());
    Line(label, buffer);
  }
  void Figures(std::string_view prefix, const LearningFigures& figures) {
    // The loop's range is a data member of a temporary, which keeps the whole temporary alive
    // until the loop ends.
    for (const auto& [name, value] : RecordedFigures(figures).lines) {
      Line(std::string(prefix) + name, value);
    }
  }
  // Moves the text out, so it has to be the last call on a Text.
  std::string Take() { return std::move(text_); }

 private:
  std::string text_;
};

// One run's texts of the program's two fields, and whether the network is
// reset before it.
struct Step {
  const char* first;
  const char* second;
  // Only Wendor's callback reads this; the other two ignore their step.
  bool reset = false;
};

// Numbered runs of one program: the fields are set, `train` trains and writes
// the program's own lines; every run ends with the table and the figures.
template <class Train>
void Runs(Text& out, std::string_view program, TextField& first, TextField& second,
          std::initializer_list<Step> steps, const StateTable& state,
          const LearningFigures& figures, Train train) {
  int n = 0;
  for (const Step& step : steps) {
    // Counts from 1 and ends in a space, so that a label joins straight on, as in "tarsil run 1
    // w0".
    const std::string at = std::string(program) + " run " + std::to_string(++n) + " ";
    first.SetText(step.first);
    second.SetText(step.second);
    train(step, at);
    out.Csv(at + "csv", state);
    out.Figures(at + "figure ", figures);
  }
}

void Tarsil(Text& out) {
  TarsilRigWith<BudgetRandom> rig(BudgetRandom(7));
  PerceptronTrainer& trainer = rig.trainer;
  // Called once, so the four runs share one trainer and one random sequence; the repeated first
  // step starts from where the first run left them.
  trainer.InitNet();
  Runs(out, "tarsil", rig.epochField, rig.rateField,
       {{"11", "0.1"}, {"11", "0.1"}, {"2001", "0.5"}, {"15", "3"}}, PerceptronState(trainer),
       PerceptronFigures(trainer, rig.separator), [&](const Step&, const std::string& at) {
         trainer.Train();
         for (std::size_t i = 0; i < 3; ++i) out.Real(at + "w" + std::to_string(i), trainer.w()[i]);
         for (const std::string& line : rig.report.lines) out.Line(at + "report", line);
         out.Raster(at + "raster", rig.plot);
       });
}

void Wendor(Text& out) {
  WendorRigWith<BudgetRandom> rig(BudgetRandom(11));
  BackpropRun& run = rig.run;
  run.InitNet();
  Runs(out, "wendor", rig.edtN, rig.edtEpoch,
       {{"6", "1000"}, {"6", "1000"}, {"256", "400", true}, {"13", "250"}}, BackpropState(run),
       BackpropFigures(run, kFullStop), [&](const Step& step, const std::string& at) {
         if (step.reset) {
           // The reset writes the fields' start texts: the step's go back in.
           run.InitNet();
           rig.edtN.SetText(step.first);
           rig.edtEpoch.SetText(step.second);
         }
         run.Train();
         out.Line(at + "iterations", rig.edtIterCount.Text());
         out.Real(at + "output bias", run.Network().V()[0]);
         out.Raster(at + "samples raster", rig.imgL);
         out.Raster(at + "map raster", rig.imgR);
       });
}

void Mureth(Text& out) {
  MurethRigWith<BudgetRandom> rig(BudgetRandom(5));
  CompetitiveDemo& demo = rig.demo;
  demo.FormCreate();
  Runs(out, "mureth", rig.epochField, rig.classField,
       {{"200", "9"}, {"200", "9"}, {"5000", "32"}, {"50", "2"}}, CompetitiveState(demo),
       CompetitiveFigures(demo, kFullStop), [&](const Step&, const std::string& at) {
         demo.Train();
         // Must follow Train, so that the map shows the prototypes just trained, and precede the
         // hash of rig.right.
         demo.DrawVoronoi();
         out.Raster(at + "trails raster", rig.left);
         out.Raster(at + "voronoi raster", rig.right);
       });
}

// The functions themselves over a grid of arguments, so that a difference
// shows even where no picture happens to reveal it.
void Functions(Text& out) {
  Hash exp, log, cos;
  for (int i = -200000; i <= 200000; ++i) {
    // Arguments run from -742 to 742, past both ends of double's normal range: exp overflows above
    // about 709.8 and is subnormal below about -708.4.
    const double e = portable::Exp(i * 0.00371);
    exp.Add(&e, sizeof e);
    // Goes from 1/524288 to 400001/524288, about 0.763, so Log never gets zero and Cos gets at
    // most about 4.79.
    const double u = (i + 200001) * 0x1p-19;
    // Converted to double before hashing, since a wider floating type can hold padding bytes with
    // no fixed value.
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
