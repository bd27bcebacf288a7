/*
 * Builds the three training programs on the common WebProgram base and picks one by name. Each
 * class owns its core plus the read-only views of it that the base asks for: state table, curves,
 * figures and spoken words. The constructors first create the fields and plots, then attach them
 * to the core, and draw the first network last, when everything it may write to is connected.
 * Later actions arrive through Run, and a session is saved and loaded through one bundle of
 * references, Parts.
 */
#include "common/core/progress_text.h"
#include "competitive/core/competitive_demo.h"
#include "competitive/core/competitive_figures.h"
#include "competitive/core/competitive_sample_figures.h"
#include "competitive/core/competitive_state.h"
#include "competitive/core/mureth_legend.h"
#include "competitive/core/mureth_session.h"
#include "competitive/core/prototype_marks.h"
#include "multilayer/core/backprop_figures.h"
#include "multilayer/core/backprop_run.h"
#include "multilayer/core/backprop_sample_figures.h"
#include "multilayer/core/backprop_state.h"
#include "multilayer/core/hidden_lines.h"
#include "multilayer/core/wendor_legend.h"
#include "multilayer/core/wendor_session.h"
#include "perceptron/core/perceptron_figures.h"
#include "perceptron/core/perceptron_sample_figures.h"
#include "perceptron/core/perceptron_state.h"
#include "perceptron/core/perceptron_trainer.h"
#include "perceptron/core/tarsil_legend.h"
#include "perceptron/core/tarsil_session.h"
#include "web/bindings/web_program.h"

// Each program wired as its window wires it: the same Io members, the same
// handler for each action, the same start-up.

namespace {

// The actions every program has: "run" trains, "reset" draws a new network.
// False for any other action.
template <class Core>
bool RunOrReset(Core& core, const std::string& action) {
  // Being a template, this needs nothing of a core but the members Train and InitNet. The false
  // result lets a caller try actions of its own next, as Mureth does.
  if (action == "run") {
    core.Train();
  } else if (action == "reset") {
    core.InitNet();
  } else {
    return false;
  }
  return true;
}

// The order of the data members matters: state_, figures_ and sample_ are constructed from
// trainer_, so it must stay declared before them. The generator and the separator belong to the
// base and therefore exist earlier still.
class Tarsil final : public WebProgram {
 public:
  explicit Tarsil(const Start& start)
      : WebProgram(start, SamplesUnit),
        trainer_(random_),
        state_(trainer_),
        figures_(trainer_, separator_),
        sample_(trainer_, separator_) {
    progress_.ShowSample(sample_);
    // A braced list is evaluated from left to right, so edtNLoop is added before edtEta and both
    // before the plot.
    trainer_.Attach({&AddField("edtNLoop"), &AddField("edtEta"), &AddPlot(), &report_, &notices_,
                     &progress_, &separator_});
    progress_.ShowFigures(figures_);
    // An exception leaving a constructor would destroy the half-built program. Guarded turns it
    // into the failure text instead, and the page still gets a program to show it with.
    Guarded([this] { trainer_.InitNet(); });
  }
  const char* Legend() const override { return TarsilLegendHtml(); }
  void SetSafeColours(bool on) override { trainer_.SetSafeColours(on); }
  bool SafeColours() const override { return trainer_.SafeColours(); }
  // The report's lines are handed over separately here, as the saved text is made from them too;
  // the other two programs attach no report.
  std::string SaveSession() override { return SaveTarsilSession(Parts(), report_.Lines()); }

 private:
  bool Run(const std::string& action) override { return RunOrReset(trainer_, action); }
  void ReadSession(std::string_view text) override { LoadTarsilSession(text, Parts()); }
  // Saving and loading both go through this bundle, so they work on the same objects. The field
  // names must be the ones the constructor added.
  TarsilParts Parts() {
    return {trainer_, random_, FieldNamed("edtNLoop"), FieldNamed("edtEta"), PlotAt(0), report_};
  }
  const StateTable& State() const override { return state_; }
  const LearningCurves& Curves() const override { return state_.Curves(); }
  const LearningFigures& Learning() const override { return figures_; }
  const SpokenFigures& Words() const override { return figures_; }

  PerceptronTrainer trainer_;
  PerceptronState state_;
  PerceptronFigures figures_;
  PerceptronSampleFigures sample_;
};

class Wendor final : public WebProgram {
 public:
  explicit Wendor(const Start& start)
      : WebProgram(start, StepsUnit),
        run_(random_),
        state_(run_),
        figures_(run_, separator_),
        sample_(run_, separator_) {
    progress_.ShowSample(sample_);
    // The references are kept while more fields and plots are added, so the containers behind
    // AddField and AddPlot must not move their elements when they grow.
    FieldText& n = AddField("edtN");
    FieldText& epoch = AddField("edtEpoch");
    FieldText& iterations = AddField("edtIterCount");
    PlotPanel& left = AddPlot();
    PlotPanel& right = AddPlot();
    run_.Attach({&n, &epoch, &iterations, &left, &right, &notices_, &progress_});
    progress_.ShowFigures(figures_);
    // The lambda keeps this, so the program must stay at its address once built; StartProgram
    // creates it on the heap and hands out only the pointer.
    progress_.ShowLines([this] { return OverlayLines(); });
    Guarded([this] { run_.InitNet(); });
  }
  const char* Legend() const override { return WendorLegendHtml(); }
  void SetSafeColours(bool on) override { run_.SetSafeColours(on); }
  // Five numbers a line, flat: both end points, then the colour as a double. Two hidden lines give
  // ten values, and Replay steps through them by five, so a change of the layout has to be made
  // there too.
  std::vector<double> OverlayLines() const override {
    std::vector<double> values;
    for (const HiddenLine& line : HiddenNeuronLines(run_.Network()))
      values.insert(values.end(), {line.x0, line.y0, line.x1, line.y1, double(line.colour)});
    return values;
  }
  bool SafeColours() const override { return run_.SafeColours(); }
  std::string SaveSession() override { return SaveWendorSession(Parts()); }

 private:
  bool Run(const std::string& action) override { return RunOrReset(run_, action); }
  void ReadSession(std::string_view text) override { LoadWendorSession(text, Parts()); }
  WendorParts Parts() {
    // Plot 0 is the left one and plot 1 the right one, following the order of the AddPlot calls in
    // the constructor.
    return {
        run_,      random_,  FieldNamed("edtN"), FieldNamed("edtEpoch"), FieldNamed("edtIterCount"),
        PlotAt(0), PlotAt(1)};
  }
  const StateTable& State() const override { return state_; }
  const LearningCurves& Curves() const override { return state_.Curves(); }
  const LearningFigures& Learning() const override { return figures_; }
  const SpokenFigures& Words() const override { return figures_; }

  BackpropRun run_;
  BackpropState state_;
  BackpropFigures figures_;
  BackpropSampleFigures sample_;
};

class Mureth final : public WebProgram {
 public:
  // demo_ has to be constructed before marks_, which takes its layer, as well as before the state
  // and the figures.
  explicit Mureth(const Start& start)
      : WebProgram(start, SamplesUnit),
        demo_(random_),
        state_(demo_),
        figures_(demo_, separator_),
        marks_(demo_.Layer()),
        sample_(demo_, separator_) {
    progress_.ShowSample(sample_);
    FieldText& epoch = AddField("edtNLoop");
    FieldText& classes = AddField("edtNClass");
    PlotPanel& left = AddPlot();
    PlotPanel& right = AddPlot();
    demo_.Attach({&epoch, &classes, &left, &right, &notices_, &progress_});
    progress_.ShowFigures(figures_);
    // A huge epoch draws nothing for minutes: the prototypes are marked
    // where they stand at each refresh.
    progress_.MarkPlot(0, marks_);
    Guarded([this] { demo_.FormCreate(); });
  }
  const char* Legend() const override { return MurethLegendHtml(); }
  void SetSafeColours(bool on) override { demo_.SetSafeColours(on); }
  bool SafeColours() const override { return demo_.SafeColours(); }
  std::string SaveSession() override { return SaveMurethSession(Parts()); }

 private:
  // The shared actions are tried first, and false is left for an action that neither place knows;
  // Act passes that answer on to its caller.
  bool Run(const std::string& action) override {
    if (RunOrReset(demo_, action)) {
      return true;
    }
    if (action == "reset-run") {  // Enter in the class-count field
      // The network is drawn anew before training, so the run starts from the new one and not from
      // the one trained so far.
      demo_.InitNet();
      demo_.Train();
    } else if (action == "voronoi") {
      demo_.DrawVoronoi();
    } else {
      return false;
    }
    return true;
  }
  const StateTable& State() const override { return state_; }
  const LearningCurves& Curves() const override { return state_.Curves(); }
  // One object answers for both the figures on show and the spoken words, so the two read the same
  // core.
  const LearningFigures& Learning() const override { return figures_; }
  const SpokenFigures& Words() const override { return figures_; }
  void ReadSession(std::string_view text) override { LoadMurethSession(text, Parts()); }
  MurethParts Parts() {
    return {demo_, random_, FieldNamed("edtNLoop"), FieldNamed("edtNClass"), PlotAt(0), PlotAt(1)};
  }

  CompetitiveDemo demo_;
  CompetitiveState state_;
  CompetitiveFigures figures_;
  PrototypeMarks marks_;
  CompetitiveSampleFigures sample_;
};

}  // namespace

// Names are compared exactly, including case: "tarsil" gives a null pointer, which the caller has
// to check before using the program.
std::unique_ptr<WebProgram> StartProgram(const std::string& name, const WebProgram::Start& start) {
  if (name == "Tarsil") return std::make_unique<Tarsil>(start);
  if (name == "Wendor") return std::make_unique<Wendor>(start);
  if (name == "Mureth") return std::make_unique<Mureth>(start);
  return nullptr;
}
