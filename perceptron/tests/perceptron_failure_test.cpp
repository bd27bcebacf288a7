// Bad field texts and floating-point failures during a run.

#include <array>

#include "common/core/testing/attach_checks.h"
#include "perceptron/tests/trainer_fixture.h"

namespace {

using Weights = std::array<double, 3>;

// A field that logs its writes, to see them among the notices.
class LoggingField final : public TextField {
 public:
  LoggingField(std::string name, std::vector<std::string>& log)
      : name_(std::move(name)), log_(log) {}
  std::string Text() const override { return text_; }
  void SetText(const std::string& text) override {
    text_ = text;
    log_.push_back(name_ + " := " + text);
  }

 private:
  std::string name_;
  std::vector<std::string>& log_;
  std::string text_;
};

TEST_F(TrainerTest, AttachRefusesEveryMissingObjectAndKeepsItsBinding) {
  FakeField otherEpoch, otherRate;
  PlotPanel otherPlot;
  VectorReport otherReport;
  RecordingNotices otherNotices;
  const PerceptronIo other{&otherEpoch,   &otherRate, &otherPlot, &otherReport,
                           &otherNotices, nullptr,    &separator};
  ExpectNullMembersRefused<PerceptronIo>(
      "PerceptronTrainer", other,
      {{"edtNLoop", [](PerceptronIo& io) { io.edtNLoop = nullptr; }},
       {"edtEta", [](PerceptronIo& io) { io.edtEta = nullptr; }},
       {"img", [](PerceptronIo& io) { io.img = nullptr; }},
       {"Memo1", [](PerceptronIo& io) { io.Memo1 = nullptr; }},
       {"notices", [](PerceptronIo& io) { io.notices = nullptr; }},
       {"separator", [](PerceptronIo& io) { io.separator = nullptr; }}},
      [this](const PerceptronIo& io) { trainer.Attach(io); });
  // The refused objects were not bound: the reset still writes the fixture's
  // field. Without a progress sink the other objects are taken.
  trainer.InitNet();
  EXPECT_EQ(epochField.Text(), "11");
  EXPECT_EQ(otherEpoch.Text(), "");
  ASSERT_NO_THROW(trainer.Attach(other));
  trainer.InitNet();
  EXPECT_EQ(otherEpoch.Text(), "11");
}

TEST_F(TrainerTest, BadTextsAreReportedInReadingOrderAndTheRunGoesOn) {
  std::vector<std::string> log;
  LoggingField epoch("edtNLoop", log);
  LoggingField rate("edtEta", log);
  notices.log = &log;
  Attach(epoch, rate, plot);
  trainer.InitNet();
  random.calls.clear();
  epoch.SetText("1 2");
  rate.SetText("fast");
  log.clear();

  trainer.Train();

  const std::vector<std::string> expected = {
      "notice: " + std::string(MsgNotInteger),
      "edtNLoop := 10",
      "notice: " + std::string(MsgNotReal),
      "edtEta := 0.1",
  };
  EXPECT_EQ(log, expected);
  EXPECT_EQ(trainer.EpochSize(), 11);
  EXPECT_EQ(trainer.LearningRate(), 0.1);
  EXPECT_EQ(random.calls, Draws(11));
}

// With a comma as separator the fallback text "0.1" is itself rejected by
// the next reading, until the user types the number with a comma.
TEST_F(TrainerTest, RateFallbackKeepsItsFullStopUnderACommaSeparator) {
  separator = ',';
  Reset();
  trainer.Train();
  EXPECT_TRUE(notices.messages.empty());
  EXPECT_EQ(trainer.LearningRate(), 0.1);

  rateField.SetText("0.5");
  for (int run = 0; run < 2; ++run) {
    notices.messages.clear();
    trainer.Train();
    EXPECT_EQ(notices.messages, std::vector<std::string>{std::string(MsgNotReal)});
    EXPECT_EQ(rateField.Text(), "0.1");
    EXPECT_EQ(trainer.LearningRate(), 0.1);
  }

  notices.messages.clear();
  rateField.SetText("0,5");
  trainer.Train();
  EXPECT_TRUE(notices.messages.empty());
  EXPECT_EQ(trainer.LearningRate(), 0.5);
}

TEST_F(TrainerTest, RateBeyondTheDoubleRangeStopsTheRunBeforeAnySample) {
  Reset();
  epochField.SetText("12");
  rateField.SetText("1e400");
  report.lines = {"old line"};
  const auto before = Raster();
  const Weights w = trainer.w();

  EXPECT_EQ(FailureText([&] { trainer.Train(); }), "Floating point overflow");

  EXPECT_EQ(random.calls, "");
  EXPECT_EQ(Raster(), before);
  EXPECT_EQ(report.lines, std::vector<std::string>{"old line"});
  EXPECT_EQ(rateField.Text(), "1e400");
  EXPECT_TRUE(notices.messages.empty());
  EXPECT_EQ(trainer.EpochSize(), 13);  // read before the failure, and kept
  EXPECT_EQ(trainer.SampleCounter(), 1);
  EXPECT_EQ(trainer.w(), w);
}

TEST_F(TrainerTest, ZeroFirstDrawIsTheLogarithmsDivisionByZero) {
  random.uniforms = {0.0};
  EXPECT_EQ(FailureText([&] { trainer.Gauss(0.075); }), "Floating point division by zero");
  EXPECT_EQ(random.calls, "U");

  // In a run: the class's pen and the counter have moved on, the marker
  // is not drawn, and the first coordinate of a failing second one stays.
  Reset();
  epochField.SetText("1");
  report.lines = {"old line"};
  const auto before = Raster();
  random.uniforms = {kU1ForRadius015, 0.0, 0.0};
  EXPECT_EQ(FailureText([&] { trainer.Train(); }), "Floating point division by zero");
  EXPECT_EQ(random.calls, "UUU");
  EXPECT_EQ(trainer.SampleCounter(), 2);
  EXPECT_EQ(plot.PenColor(), colours::Red);
  EXPECT_NEAR(trainer.x()[1], -0.05, 1e-15);
  EXPECT_EQ(trainer.x()[2], 0.0);
  EXPECT_EQ(Raster(), before);
  EXPECT_EQ(report.lines, std::vector<std::string>{"old line"});
}

struct OverflowCase {
  const char* name;
  Weights w;
  const char* rate;
};

// One class-B sample at (0.35, 0.2) whose arithmetic leaves the double range.
TEST_F(TrainerTest, ArithmeticBeyondTheDoubleRangeStopsTheRunThere) {
  const OverflowCase cases[] = {
      // s = 1.7e308 + 1.7e308 * 0.35: the net input overflows.
      {"net input", {1.7e308, 1.7e308, 0.0}, "0.1"},
      // s > 0 is wrong for B; with 2 * rate = 1e308 the update of w[0]
      // and w[1] fits, that of w[2] (-1.7e308 - 0.2e308) does not.
      {"weight update", {0.0, 1.7e308, -1.7e308}, "5e307"},
  };
  for (const OverflowCase& c : cases) {
    SCOPED_TRACE(c.name);
    Reset();
    epochField.SetText("1");
    rateField.SetText(c.rate);
    trainer.SetSampleCounter(2);
    trainer.SetWeights(c.w);
    report.lines = {"old line"};
    ScriptSample(Offset::Plus, Offset::None);

    EXPECT_EQ(FailureText([&] { trainer.Train(); }), "Floating point overflow");

    EXPECT_EQ(random.calls, "UUUU");  // no line colour
    EXPECT_EQ(report.lines, std::vector<std::string>{"old line"});
    EXPECT_GT(CountAround(255, 210, 8, colours::Green), 0);  // marked before
    if (c.w[0] == 0.0) {
      EXPECT_EQ(trainer.w()[0], -2.0 * 5e307);
      EXPECT_NEAR(trainer.w()[1], 1.7e308 - 1e308 * trainer.x()[1], 1e295);
      EXPECT_EQ(trainer.w()[2], -1.7e308);
    } else {
      EXPECT_EQ(trainer.w(), c.w);
    }
  }
}

TEST_F(TrainerTest, DecisionLineBeyondTheDoubleRangeFailsAfterTheReport) {
  Reset();
  epochField.SetText("-3");
  trainer.SetWeights({0.0, 1e300, 1e-300});
  const PanelPoint position = plot.Position();

  EXPECT_EQ(FailureText([&] { trainer.Train(); }), "Floating point overflow");

  EXPECT_EQ(random.calls, "");  // failed before the colour draw
  ASSERT_EQ(report.lines.size(), 4u);
  EXPECT_EQ(report.lines[0], "Wejście: -,  Wyjście: -");
  EXPECT_EQ(plot.Position(), position);
}

}  // namespace
