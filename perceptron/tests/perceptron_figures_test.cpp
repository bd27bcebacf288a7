// Tarsil's figures of learning: the line's equation, the samples since the
// reset and the wrongly classified samples of the last run.

#include "perceptron/core/perceptron_figures.h"
#include "common/core/testing/recorded_figures.h"
#include "perceptron/tests/trainer_fixture.h"

namespace {

using Figures = PerceptronFigures;

// Class A samples lie at (-0.05, -0.35), class B ones at (0.35, 0.2). From
// w = (0.1, 0.25, -0.125) at rate 0.1: the first A is right (s = 0.13125),
// the B is wrong (s = 0.1625; w becomes (-0.1, 0.18, -0.165)), the second A
// is wrong too (s = -0.05125; w becomes (0.1, 0.17, -0.235)). The next run's
// B is wrong again (s = 0.1125).
class FiguresTest : public TrainerTest {
 protected:
  // The run of three samples worked out above, with a decimal comma.
  void TrainHandCheckedRun() {
    separator = ',';
    epochField.SetText("3");
    rateField.SetText("0,1");
    trainer.SetWeights({0.1, 0.25, -0.125});
    ScriptSample(Offset::Plus, Offset::Minus);
    ScriptSample(Offset::Plus, Offset::None);
    ScriptSample(Offset::Plus, Offset::Minus);
    trainer.Train();
  }
};

TEST_F(FiguresTest, FiguresCountTheWrongSamplesOfTheLastRun) {
  Reset();
  PerceptronFigures figures(trainer, separator);
  EXPECT_EQ(RecordedFigures(figures)[Figures::SamplesLabel], "0");
  EXPECT_EQ(RecordedFigures(figures)[Figures::WrongLabel], "—");

  TrainHandCheckedRun();

  RecordedFigures after(figures);
  ASSERT_EQ(after.lines.size(), 3u);
  EXPECT_EQ(after[Figures::LineLabel], "0,100 + 0,170·x₁ − 0,235·x₂ = 0");
  EXPECT_EQ(after[Figures::SamplesLabel], "3");
  EXPECT_EQ(after[Figures::WrongLabel], "2 z 3");

  epochField.SetText("1");
  ScriptSample(Offset::Plus, Offset::None);
  trainer.Train();
  EXPECT_EQ(RecordedFigures(figures)[Figures::SamplesLabel], "4");
  EXPECT_EQ(RecordedFigures(figures)[Figures::WrongLabel], "1 z 1");

  // A run without samples is a run with none wrong; the reset forgets all.
  epochField.SetText("-1");
  trainer.Train();
  EXPECT_EQ(RecordedFigures(figures)[Figures::WrongLabel], "0 z 0");
  EXPECT_EQ(RecordedFigures(figures)[Figures::SamplesLabel], "4");
  Reset();
  EXPECT_EQ(RecordedFigures(figures)[Figures::SamplesLabel], "0");
  EXPECT_EQ(RecordedFigures(figures)[Figures::WrongLabel], "—");
}

TEST_F(FiguresTest, FiguresOfARunStoppedByItsSinkCountOnlyItsSamples) {
  ScriptedProgress progress;
  progress.stopAfter = 1024;
  Attach(epochField, rateField, plot, &progress);
  Reset();
  epochField.SetText("5001");
  trainer.Train();
  PerceptronFigures figures(trainer, separator);
  EXPECT_EQ(RecordedFigures(figures)[Figures::SamplesLabel], "1024");
  const std::string wrong = RecordedFigures(figures)[Figures::WrongLabel];
  EXPECT_TRUE(wrong.ends_with(" z 1024")) << wrong;
}

// The same hand-checked run, in the words a screen reader gets: the plot
// and the result follow the counts, with the plural forms the counts take.
TEST_F(FiguresTest, WordsTellThePlotAndTheRunsWrongAnswers) {
  Reset();
  PerceptronFigures figures(trainer, separator);
  EXPECT_EQ(figures.PlotDescription(0),
            "Wykres pusty: po inicjalizacji nie ma jeszcze próbek ani prostej decyzyjnej.");
  EXPECT_TRUE(figures.Result().starts_with("Inicjalizacja: nowe wagi ")) << figures.Result();
  EXPECT_TRUE(figures.Result().ends_with(" = 0, wykres pusty.")) << figures.Result();

  TrainHandCheckedRun();
  const std::string line = "0,100 + 0,170·x₁ − 0,235·x₂ = 0";
  EXPECT_EQ(figures.Result(),
            "Trening: błędnie sklasyfikowane 2 z 3 próbek, prosta decyzyjna " + line + ".");
  EXPECT_EQ(figures.PlotDescription(0),
            "3 próbki od inicjalizacji i ostatnia prosta decyzyjna " + line + ".");

  epochField.SetText("1");
  ScriptSample(Offset::Plus, Offset::None);
  trainer.Train();
  EXPECT_TRUE(figures.Result().starts_with("Trening: błędnie sklasyfikowane 1 z 1 próbki, "))
      << figures.Result();
  ScriptSample(Offset::Plus, Offset::None);
  trainer.Train();
  EXPECT_TRUE(figures.PlotDescription(0).starts_with("5 próbek od inicjalizacji "))
      << figures.PlotDescription(0);

  Reset();
  EXPECT_TRUE(figures.PlotDescription(0).starts_with("Wykres pusty")) << figures.PlotDescription(0);
}

TEST(PerceptronLineEquation, MinusSignsAreTrueAndTinyWeightsKeepTheirDigits) {
  struct Case {
    double w0, w1, w2;
    char separator;
    const char* text;
  };
  const Case cases[] = {
      {0.123, 0.456, -0.789, ',', "0,123 + 0,456·x₁ − 0,789·x₂ = 0"},
      {-0.073, -0.256, 0.0, '.', "−0.073 − 0.256·x₁ + 0.000·x₂ = 0"},
      {0.0, 12.3456, 1e-8, ',', "0,000 + 12,346·x₁ + 1·10⁻⁸·x₂ = 0"},
      {0.016, -0.000196, -0.0, ',', "0,016 − 0,000196·x₁ + 0,000·x₂ = 0"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(PerceptronFigures::LineEquation(c.w0, c.w1, c.w2, c.separator), c.text);
  }
}

}  // namespace
