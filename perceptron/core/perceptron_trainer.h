#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "common/core/demo_io.h"
#include "common/core/param_field.h"
#include "common/core/plot_panel.h"
#include "common/core/progress_sink.h"
#include "common/core/random_source.h"
#include "common/core/report_lines.h"
#include "perceptron/core/perceptron_counts.h"

// The rows at the data-space ends x = -0.5 (yl) and x = +0.5 (yr) of a
// decision line, as the run computed them.
struct DecisionLine {
  static constexpr double LeftEnd = -0.5;
  static constexpr double RightEnd = 0.5;

  double yl = 0.0;
  double yr = 0.0;
};

// What the window hands the trainer: its two fields, the plot, the report
// and the notice box. The window owns them; the trainer only uses them.
// Named by the rule of common/core/demo_io.h.
struct PerceptronIo {
  TextField* edtNLoop = nullptr;  // epoch size
  TextField* edtEta = nullptr;    // learning rate
  PlotPanel* img = nullptr;       // samples and decision lines
  ReportLines* Memo1 = nullptr;   // the four-line report
  NoticeSink* notices = nullptr;
  ProgressSink* progress = nullptr;  // asked now and then during a run
  // The regional decimal separator of the fields and the report, kept
  // current by the window.
  const SeparatorChar* separator = nullptr;
};

// What the latest sample of a run did: its class and inputs, the unit's
// answer, and the weights before and after the rule's step.
struct PerceptronStep {
  char classLabel = '-';
  double x1 = 0.0;
  double x2 = 0.0;
  char answer = '-';
  bool right = true;
  std::array<double, 3> before{};
  std::array<double, 3> after{};
};

// One threshold unit with two inputs and a bias, taught by the perceptron
// rule on two Gaussian clusters. Lives as long as the program.
class PerceptronTrainer {
 public:
  explicit PerceptronTrainer(RandomSource& random);

  // Binds the window's objects; must precede InitNet and Train. Throws
  // std::invalid_argument when one of them but the progress sink is null.
  void Attach(const PerceptronIo& io);

  void InitNet();  // the reset
  void Train();    // one run

  double Gauss(double sigma);
  void NewSample(char classLabel);
  void PlotPoint(double u1, double u2);

  // The colour-safe look for the markers drawn from now on: class A blue
  // circles, class B vermillion squares. Off by default.
  void SetSafeColours(bool on) { safeColours_ = on; }
  bool SafeColours() const { return safeColours_; }

  const std::array<double, 3>& w() const { return w_; }
  const std::array<double, 3>& x() const { return x_; }
  std::int32_t EpochSize() const { return epochSize_; }
  std::int32_t SampleCounter() const { return sampleCounter_; }
  double LearningRate() const { return learningRate_; }
  // The line last drawn; none since the reset cleared the plot.
  const std::optional<DecisionLine>& LastLine() const { return lastLine_; }
  const PerceptronCounts& Counts() const { return counts_; }
  const RandomSource& Random() const { return random_; }

  // Everything a later run depends on but the window's objects and the
  // generator: what a saved session holds, and resumes from.
  struct Values {
    std::array<double, 3> w{};
    std::array<double, 3> x{};
    std::int32_t epochSize = 0;
    std::int32_t sampleCounter = 0;
    double learningRate = 0.0;
    std::optional<DecisionLine> lastLine;
    PerceptronCounts counts;
    bool safeColours = false;
  };
  Values Saved() const {
    return {w_, x_, epochSize_, sampleCounter_, learningRate_, lastLine_, counts_, safeColours_};
  }
  void Resume(const Values& v) {
    w_ = v.w;
    x_ = v.x;
    epochSize_ = v.epochSize;
    sampleCounter_ = v.sampleCounter;
    learningRate_ = v.learningRate;
    lastLine_ = v.lastLine;
    counts_ = v.counts;
    safeColours_ = v.safeColours;
  }
  // The latest sample since the reset; none before the first.
  const std::optional<PerceptronStep>& LastSample() const { return last_; }

  // For tests that start from a known unit.
  void SetWeights(const std::array<double, 3>& w) { w_ = w; }
  // For tests of the class parity, including the wrap past the top.
  void SetSampleCounter(std::int32_t counter) { sampleCounter_ = counter; }

 private:
  void WriteReport(char inputLetter, char outputLetter);
  void DrawDecisionLine(double yl, double yr);
  Colour ClassColour(bool classA) const;
  // The sample's marker with the pen set; in the safe look class B's is a square.
  void MarkSample(bool classA);

  RandomSource& random_;
  PerceptronIo io_;
  std::array<double, 3> w_{};
  std::array<double, 3> x_{};
  std::int32_t epochSize_ = 0;
  std::int32_t sampleCounter_ = 0;
  double learningRate_ = 0.0;
  std::optional<DecisionLine> lastLine_;
  PerceptronCounts counts_;
  std::optional<PerceptronStep> last_;
  bool safeColours_ = false;
};
