// Reset, sampling, run length, class parity and the report of the trainer.

#include <cmath>
#include <limits>

#include "perceptron/tests/trainer_fixture.h"

namespace {

// The fields, the pen and the plot are first set to other values, so each default checked below
// has to be put back by InitNet itself. The three scripted draws are the bottom, the middle and
// the top of [0, 1), which a weight maps to u / 2 - 0.25.
TEST_F(TrainerTest, InitNetRestoresParametersDrawsWeightsAndClearsThePlot) {
  epochField.SetText("99");
  rateField.SetText("7");
  plot.SetPenColor(colours::Red);
  plot.Ellipse(100, 100, 200, 200);
  random.uniforms = {0.0, 0.5, std::nextafter(1.0, 0.0)};

  trainer.InitNet();

  EXPECT_EQ(random.calls, "SUUU");  // reseeded before the three weights
  EXPECT_EQ(epochField.Text(), "11");
  EXPECT_EQ(rateField.Text(), "0.1");
  EXPECT_EQ(trainer.EpochSize(), 11);
  EXPECT_EQ(trainer.SampleCounter(), 1);
  EXPECT_EQ(trainer.LearningRate(), 0.1);
  EXPECT_EQ(trainer.x()[0], 1.0);
  EXPECT_EQ(trainer.w()[0], -0.25);
  EXPECT_EQ(trainer.w()[1], 0.0);
  EXPECT_LT(trainer.w()[2], 0.25);
  // The largest draw below 1 is 1 - 2^-53; halved and shifted it gives 0.25 - 2^-54, so the upper
  // bound is never reached.
  EXPECT_EQ(trainer.w()[2], 0.25 - 0x1.0p-54);

  // Cleared: white, with the dotted frame; pen width 2, colour kept.
  EXPECT_EQ(plot.Pixel(150, 150), colours::White);
  EXPECT_EQ(plot.Pixel(0, 0), colours::White);
  // This pixel lay on the left edge of the red ellipse drawn above.
  EXPECT_EQ(plot.Pixel(100, 150), colours::White);
  int frameDots = 0;
  // The frame's row 1 has 298 pixels between columns 1 and 298, and every second one is black:
  // 149.
  for (std::int32_t x = 1; x <= 298; ++x) frameDots += plot.Pixel(x, 1) == colours::Black;
  EXPECT_EQ(frameDots, 149);
  EXPECT_EQ(plot.PenWidth(), 2);
  EXPECT_EQ(plot.PenColor(), colours::Red);
}

// The separator changes after the trainer was built, so InitNet has to look it up when it is
// called rather than keep an earlier one.
TEST_F(TrainerTest, InitNetWritesTheRateWithTheCurrentSeparator) {
  separator = ',';
  trainer.InitNet();
  EXPECT_EQ(rateField.Text(), "0,1");
  EXPECT_EQ(trainer.LearningRate(), 0.1);
}

// A reset renews the weights, the counter and the plot, but the last sample, the report and the
// pen colour outlive it.
TEST_F(TrainerTest, InitNetKeepsSampleReportAndPenColour) {
  Reset();
  epochField.SetText("1");
  ScriptSample(Offset::Plus, Offset::Minus);
  random.integers = {0x123456};
  trainer.Train();
  const auto x = trainer.x();
  const auto lines = report.lines;

  trainer.InitNet();

  EXPECT_EQ(trainer.x()[1], x[1]);
  EXPECT_EQ(trainer.x()[2], x[2]);
  EXPECT_EQ(report.lines, lines);
  EXPECT_EQ(plot.PenColor(), 0x123456u);
  EXPECT_EQ(trainer.SampleCounter(), 1);
  // The sample (-0.05, -0.35) was drawn at column 150 - 15 = 135 and row 150 - 105 = 45.
  EXPECT_EQ(CountAround(135, 45, 8, colours::Red), 0);  // the marker is gone
}

// The range is half open: -0.25 may occur, 0.25 may not.
TEST_F(TrainerTest, WeightsOfUnscriptedResetsStayInRange) {
  for (int reset = 0; reset < 200; ++reset) {
    trainer.InitNet();
    for (double weight : trainer.w()) {
      EXPECT_GE(weight, -0.25);
      EXPECT_LT(weight, 0.25);
    }
  }
}

// One pair of uniform draws and the normal value they must give for a deviation of 0.075.
struct GaussCase {
  double u1;
  double u2;
  double expected;
  double tolerance;
};

// The radius is the deviation times sqrt(-2 ln u1), and u2 turns it: 0 gives the full radius, a
// half turn its negative. The scripted u1 makes the root 2, so 0.075 gives 0.15 and a deviation of
// 1 gives 2.
TEST_F(TrainerTest, GaussDrawsU1ThenU2AndUsesTheCosineHalf) {
  const GaussCase cases[] = {
      {kU1ForRadius015, 0.0, 0.15, 1e-15},
      {kU1ForRadius015, 0.5, -0.15, 1e-15},
      // The angle factor is 6.283185307, a little short of 2 pi, so a
      // quarter turn leaves cos at about 4.49e-11 rather than 6e-17.
      {kU1ForRadius015, 0.25, 6.7344928847e-12, 1e-17},
  };
  for (const GaussCase& c : cases) {
    random.calls.clear();
    random.uniforms = {c.u1, c.u2};
    EXPECT_NEAR(trainer.Gauss(0.075), c.expected, c.tolerance) << c.u1 << ", " << c.u2;
    // Every call makes two fresh draws; no second value is kept for the next call, which would
    // shift all later draws.
    EXPECT_EQ(random.calls, "UU");
  }
  random.uniforms = {kU1ForRadius015, 0.0};
  EXPECT_NEAR(trainer.Gauss(1.0), 2.0, 1e-14);
}

// Class A is centred at (-0.2, -0.2) and class B at (0.2, 0.2). Each coordinate takes two draws,
// and the unequal offsets would reveal swapped coordinates: A gives -0.2 + 0.15 = -0.05 and -0.2 -
// 0.15 = -0.35.
TEST_F(TrainerTest, NewSampleDrawsTheFirstCoordinateFirstAroundItsCentre) {
  ScriptSample(Offset::Plus, Offset::Minus);
  trainer.NewSample('A');
  EXPECT_EQ(random.calls, "UUUU");
  EXPECT_NEAR(trainer.x()[1], -0.05, 1e-15);
  EXPECT_NEAR(trainer.x()[2], -0.35, 1e-15);

  ScriptSample(Offset::Minus, Offset::None);
  trainer.NewSample('B');
  EXPECT_NEAR(trainer.x()[1], 0.05, 1e-15);
  // The looser tolerance allows for Offset::None, whose quarter turn leaves about 7e-12 instead of
  // zero.
  EXPECT_NEAR(trainer.x()[2], 0.2, 1e-10);

  const auto before = trainer.x();
  random.calls.clear();
  // Any other letter, a lower-case one included, draws nothing and leaves the sample as it was.
  trainer.NewSample('C');
  trainer.NewSample('a');
  EXPECT_EQ(random.calls, "");
  EXPECT_EQ(trainer.x(), before);
}

// A coordinate c maps to pixel 150 + 300 c, so -0.2 becomes 90 and 0.2 becomes 210; larger second
// coordinates lie further down.
TEST_F(TrainerTest, PlotPointDrawsARingAroundThePixelOfThePoint) {
  Reset();
  plot.SetPenColor(colours::Red);
  trainer.PlotPoint(-0.2, 0.2);  // pixel (90, 210)
  const int ring = CountAround(90, 210, 8, colours::Red);
  EXPECT_GT(ring, 20);
  EXPECT_EQ(CountAround(150, 150, 150, colours::Red), ring);  // nothing else
  EXPECT_EQ(plot.Pixel(90, 210), colours::White);
  EXPECT_EQ(CountAround(90, 210, 3, colours::Red), 0);
  // The ring reaches out to the box (83, 203)..(97, 217) on every side.
  EXPECT_GT(CountAround(84, 210, 2, colours::Red), 0);
  EXPECT_GT(CountAround(96, 210, 2, colours::Red), 0);
  EXPECT_GT(CountAround(90, 204, 2, colours::Red), 0);
  EXPECT_GT(CountAround(90, 216, 2, colours::Red), 0);

  // Far tails are clipped, not refused.
  trainer.PlotPoint(-0.52, 0.9);
  // These centres are pixels (-6, 420) and (1050, -750), both outside the plot; the calls only
  // have to return without throwing.
  trainer.PlotPoint(3.0, -3.0);
}

// The text typed, then the samples it must run, the text left in the field, the size in force and
// whether the user is told.
struct EpochCase {
  const char* text;
  int samples;
  const char* fieldAfter;
  std::int32_t epochSize;
  bool notice;
};

// The size is made odd by setting its lowest bit: 12 becomes 13, 0 becomes 1, -4 becomes -3. A
// negative size runs no samples. The field need not show the size in force: 0 stays although one
// sample runs, and text that is no integer leaves 10 there while 11 samples run.
TEST_F(TrainerTest, EpochTextSetsTheNumberOfSamples) {
  const EpochCase cases[] = {
      {"11", 11, "11", 11, false},
      {"12", 13, "12", 13, false},
      {"0", 1, "0", 1, false},
      {"1", 1, "1", 1, false},
      {"-3", 0, "-3", -3, false},
      {"-4", 0, "-4", -3, false},
      {"-2147483648", 0, "-2147483648", -2147483647, false},
      {"abc", 11, "10", 11, true},
      {"", 11, "10", 11, true},
  };
  for (const EpochCase& c : cases) {
    SCOPED_TRACE(c.text);
    Reset();
    // Messages pile up from case to case, so each case starts with none.
    notices.messages.clear();
    epochField.SetText(c.text);
    trainer.Train();
    EXPECT_EQ(random.calls, Draws(c.samples));
    EXPECT_EQ(trainer.SampleCounter(), 1 + c.samples);
    EXPECT_EQ(trainer.EpochSize(), c.epochSize);
    EXPECT_EQ(epochField.Text(), c.fieldAfter);
    if (c.notice) {
      EXPECT_EQ(notices.messages, std::vector<std::string>{std::string(MsgNotInteger)});
    } else {
      EXPECT_TRUE(notices.messages.empty());
    }
  }
}

// The unit (0, -1, -1) already tells the two clusters apart, so nothing is
// learned and the report's letters show the classes alone.
TEST_F(TrainerTest, RunsAlternateTheClassTheyStartAndEndWith) {
  // An odd run of 11 ends with the class it began with, so the next run begins with the other: the
  // counter goes 1, 12, 23, that is A, B, A.
  Reset();
  trainer.SetWeights({0.0, -1.0, -1.0});
  // One colour for each scripted run's line, neither red nor green, so that no line pixel is
  // counted as a marker.
  random.integers = {0x123456, 0x123456};

  ScriptSample(Offset::Plus, Offset::Plus);  // first sample at pixel (135, 135)
  for (int i = 1; i < 11; ++i) ScriptSample(Offset::None, Offset::None);
  trainer.Train();
  EXPECT_EQ(random.calls, Draws(11));
  EXPECT_EQ(trainer.SampleCounter(), 12);
  EXPECT_EQ(report.lines.at(0), "Wejście: A,  Wyjście: A");
  EXPECT_GT(CountAround(135, 135, 8, colours::Red), 0);
  EXPECT_EQ(CountAround(135, 135, 8, colours::Green), 0);
  EXPECT_GT(CountAround(90, 90, 8, colours::Red), 0);
  EXPECT_GT(CountAround(210, 210, 8, colours::Green), 0);

  // The plot is not cleared between runs, so this sample goes to a spot the first run left empty.
  ScriptSample(Offset::Plus, Offset::Plus);  // first sample at pixel (255, 255)
  for (int i = 1; i < 11; ++i) ScriptSample(Offset::None, Offset::None);
  trainer.Train();
  EXPECT_EQ(trainer.SampleCounter(), 23);
  EXPECT_EQ(report.lines.at(0), "Wejście: B,  Wyjście: B");
  EXPECT_GT(CountAround(255, 255, 8, colours::Green), 0);
  EXPECT_EQ(CountAround(255, 255, 8, colours::Red), 0);

  trainer.Train();
  EXPECT_EQ(report.lines.at(0), "Wejście: A,  Wyjście: A");
  EXPECT_EQ(trainer.w(), (std::array<double, 3>{0.0, -1.0, -1.0}));
}

// The top value 2147483647 is odd (class A) and the lowest one is even (class B), so the
// alternation survives the wrap. A plain signed increment would be undefined here, and a parity
// test must also cope with negative counters.
TEST_F(TrainerTest, SampleCounterWrapsPastTheTopAndKeepsAlternating) {
  Reset();
  trainer.SetWeights({0.0, -1.0, -1.0});
  epochField.SetText("1");
  trainer.SetSampleCounter(std::numeric_limits<std::int32_t>::max());
  trainer.Train();
  EXPECT_EQ(report.lines.at(0), "Wejście: A,  Wyjście: A");
  EXPECT_EQ(trainer.SampleCounter(), std::numeric_limits<std::int32_t>::min());
  trainer.Train();
  EXPECT_EQ(report.lines.at(0), "Wejście: B,  Wyjście: B");
  EXPECT_EQ(trainer.SampleCounter(), std::numeric_limits<std::int32_t>::min() + 1);
}

// The net input is 0.1 - 0.05 - 0.00625 = 0.04375, above zero, so the answer A is right and the
// report shows the weights as they were set. Numbers are padded to six characters, which leaves a
// blank where a minus sign would stand.
TEST_F(TrainerTest, ReportShowsTheLastSampleAndTheWeights) {
  for (const char point : {'.', ','}) {
    SCOPED_TRACE(point);
    separator = point;
    Reset();
    epochField.SetText("1");
    trainer.SetWeights({0.1, 0.25, -0.125});
    ScriptCoordinate(Offset::None);                    // x[1] = -0.2
    // The radius is 0.075 * sqrt(100 / 9) = 0.25.
    random.uniforms.push_back(std::exp(-50.0 / 9.0));  // r = 0.25
    random.uniforms.push_back(0.0);                    // x[2] = -0.2 + 0.25
    // A leftover line shows that a run replaces the report instead of adding to it.
    report.lines = {"old line"};

    trainer.Train();

    const std::string p(1, point);
    const std::vector<std::string> expected = {
        "Wejście: A,  Wyjście: A",
        "              teta= 0" + p + "100",
        "x[1]=-0" + p + "200,  w[1]= 0" + p + "250",
        "x[2]= 0" + p + "050,  w[2]=-0" + p + "125",
    };
    EXPECT_EQ(report.lines, expected);
  }
}

// With no sample taken the letters become dashes, while the coordinates and the counter stay those
// of the run before. The weights are unchanged too, so the new line covers the old one and shows
// by its colour alone.
TEST_F(TrainerTest, RunWithoutSamplesStillReportsAndDrawsALine) {
  Reset();
  trainer.SetWeights({0.0, -1.0, -1.0});
  epochField.SetText("1");
  ScriptSample(Offset::Plus, Offset::Minus);
  trainer.Train();
  const auto x = trainer.x();
  const auto before = Raster();

  epochField.SetText("-3");
  random.calls.clear();
  random.integers = {0x0A0B0C};
  trainer.Train();

  // The single draw is the line's colour.
  EXPECT_EQ(random.calls, "I");
  ASSERT_EQ(report.lines.size(), 4u);
  EXPECT_EQ(report.lines[0], "Wejście: -,  Wyjście: -");
  EXPECT_EQ(report.lines[1], "              teta= 0.000");
  EXPECT_EQ(report.lines[2], "x[1]=-0.050,  w[1]=-1.000");
  EXPECT_EQ(report.lines[3], "x[2]=-0.350,  w[2]=-1.000");
  EXPECT_EQ(trainer.x(), x);
  EXPECT_EQ(trainer.SampleCounter(), 2);

  // Only the new line changed the plot: no marker.
  const auto after = Raster();
  int changed = 0;
  for (std::size_t i = 0; i < after.size(); ++i) {
    if (after[i] != before[i]) {
      ++changed;
      EXPECT_EQ(after[i], 0x0A0B0Cu) << "pixel " << i;
    }
  }
  EXPECT_GT(changed, 300);
}

}  // namespace
