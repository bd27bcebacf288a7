#include "common/core/progress_text.h"
#include "competitive/core/competitive_demo.h"
#include "competitive/core/competitive_figures.h"
#include "competitive/core/competitive_sample_figures.h"
#include "competitive/core/competitive_state.h"
#include "competitive/core/mureth_legend.h"
#include "multilayer/core/backprop_figures.h"
#include "multilayer/core/backprop_run.h"
#include "multilayer/core/backprop_sample_figures.h"
#include "multilayer/core/backprop_state.h"
#include "multilayer/core/wendor_legend.h"
#include "perceptron/core/perceptron_figures.h"
#include "perceptron/core/perceptron_sample_figures.h"
#include "perceptron/core/perceptron_state.h"
#include "perceptron/core/perceptron_trainer.h"
#include "perceptron/core/tarsil_legend.h"
#include "web/bindings/web_program.h"

// Each program wired as its window wires it: the same Io members, the same
// handler for each action, the same start-up.

namespace {

// The actions every program has: "run" trains, "reset" draws a new network.
// False for any other action.
template <class Core>
bool RunOrReset(Core& core, const std::string& action) {
  if (action == "run") {
    core.Train();
  } else if (action == "reset") {
    core.InitNet();
  } else {
    return false;
  }
  return true;
}

class Tarsil final : public WebProgram {
 public:
  explicit Tarsil(const Start& start)
      : WebProgram(start, SamplesUnit),
        trainer_(random_),
        state_(trainer_),
        figures_(trainer_, separator_),
        sample_(trainer_, separator_) {
    progress_.ShowSample(sample_);
    trainer_.Attach({&AddField("edtNLoop"), &AddField("edtEta"), &AddPlot(), &report_, &notices_,
                     &progress_, &separator_});
    Guarded([this] { trainer_.InitNet(); });
  }
  const char* Legend() const override { return TarsilLegendHtml(); }
  void SetSafeColours(bool on) override { trainer_.SetSafeColours(on); }

 private:
  bool Run(const std::string& action) override { return RunOrReset(trainer_, action); }
  const StateTable& State() const override { return state_; }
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
    FieldText& n = AddField("edtN");
    FieldText& epoch = AddField("edtEpoch");
    FieldText& iterations = AddField("edtIterCount");
    PlotPanel& left = AddPlot();
    PlotPanel& right = AddPlot();
    run_.Attach({&n, &epoch, &iterations, &left, &right, &notices_, &progress_});
    Guarded([this] { run_.InitNet(); });
  }
  const char* Legend() const override { return WendorLegendHtml(); }
  void SetSafeColours(bool on) override { run_.SetSafeColours(on); }

 private:
  bool Run(const std::string& action) override { return RunOrReset(run_, action); }
  const StateTable& State() const override { return state_; }
  const LearningFigures& Learning() const override { return figures_; }
  const SpokenFigures& Words() const override { return figures_; }

  BackpropRun run_;
  BackpropState state_;
  BackpropFigures figures_;
  BackpropSampleFigures sample_;
};

class Mureth final : public WebProgram {
 public:
  explicit Mureth(const Start& start)
      : WebProgram(start, SamplesUnit),
        demo_(random_),
        state_(demo_),
        figures_(demo_, separator_),
        sample_(demo_, separator_) {
    progress_.ShowSample(sample_);
    FieldText& epoch = AddField("edtNLoop");
    FieldText& classes = AddField("edtNClass");
    PlotPanel& left = AddPlot();
    PlotPanel& right = AddPlot();
    demo_.Attach({&epoch, &classes, &left, &right, &notices_, &progress_});
    Guarded([this] { demo_.FormCreate(); });
  }
  const char* Legend() const override { return MurethLegendHtml(); }
  void SetSafeColours(bool on) override { demo_.SetSafeColours(on); }

 private:
  bool Run(const std::string& action) override {
    if (RunOrReset(demo_, action)) {
      return true;
    }
    if (action == "reset-run") {  // Enter in the class-count field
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
  const LearningFigures& Learning() const override { return figures_; }
  const SpokenFigures& Words() const override { return figures_; }

  CompetitiveDemo demo_;
  CompetitiveState state_;
  CompetitiveFigures figures_;
  CompetitiveSampleFigures sample_;
};

}  // namespace

std::unique_ptr<WebProgram> StartProgram(const std::string& name, const WebProgram::Start& start) {
  if (name == "Tarsil") return std::make_unique<Tarsil>(start);
  if (name == "Wendor") return std::make_unique<Wendor>(start);
  if (name == "Mureth") return std::make_unique<Mureth>(start);
  return nullptr;
}
