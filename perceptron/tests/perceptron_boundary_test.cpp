// Field values at the ends of their ranges, learning rates at and beyond the
// double range, and decision lines whose ends lie far outside the plot.

#include <array>
#include <cfloat>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <memory>
#include <string>

#include "perceptron/tests/trainer_fixture.h"

namespace {

using Weights = std::array<double, 3>;

constexpr std::int32_t Int32Max = std::numeric_limits<std::int32_t>::max();

// Weights that tell the two cluster centres apart, so that a sample at a
// centre is answered right and nothing is learned, whatever the rate.
constexpr Weights kSeparating = {0.0, -1.0, -1.0};

class BoundaryTest : public TrainerTest {
 protected:
  // The program goes on after a failure: the next run with good texts is an
  // ordinary one, one class-A sample at its centre.
  void ExpectAnOrdinaryRunNext() {
    epochField.SetText("1");
    rateField.SetText("0.1");
    notices.messages.clear();
    random.calls.clear();
    const std::int32_t counter = trainer.SampleCounter();
    ASSERT_NO_THROW(trainer.Train());
    EXPECT_EQ(random.calls, Draws(1));
    EXPECT_EQ(trainer.SampleCounter(), counter + 1);
    EXPECT_EQ(trainer.LearningRate(), 0.1);
    EXPECT_EQ(report.lines.size(), 4u);
    EXPECT_TRUE(notices.messages.empty());
  }
};

struct EpochCase {
  const char* text;
  const char* rate;  // "1e400": the run stops right after the epoch size is made odd
  std::int32_t epochSize;
  int samples;
  bool notice;
};

TEST_F(BoundaryTest, EpochSizesAtTheEndsOfTheRangeAreMadeOddWithoutOverflow) {
  const EpochCase cases[] = {
      {"-2147483647", "0.1", -2147483647, 0, false},
      {"-1", "0.1", -1, 0, false},
      {"$80000000", "0.1", -2147483647, 0, false},  // -2147483648, made odd
      {"0xFFFFFFFF", "0.1", -1, 0, false},
      {"$FFFFFFFE", "0.1", -1, 0, false},  // -2
      {"x0", "0.1", 1, 1, false},
      {"0X00000003", "0.1", 3, 3, false},
      {"2147483648", "0.1", 11, 11, true},
      {"-2147483649", "0.1", 11, 11, true},
      {"$100000000", "0.1", 11, 11, true},
      // 2^31 samples would take minutes; the overflowing rate stops the run
      // before its first sample, after the size is read and made odd.
      {"2147483646", "1e400", Int32Max, 0, false},
      {"2147483647", "1e400", Int32Max, 0, false},
      {"$7FFFFFFF", "1e400", Int32Max, 0, false},
      {"0x7ffffffe", "1e400", Int32Max, 0, false},
  };
  for (const EpochCase& c : cases) {
    SCOPED_TRACE(c.text);
    Reset();
    notices.messages.clear();
    epochField.SetText(c.text);
    rateField.SetText(c.rate);
    const bool overflows = std::string(c.rate) == "1e400";

    if (overflows) {
      EXPECT_EQ(FailureText([&] { trainer.Train(); }), "Floating point overflow");
      EXPECT_EQ(random.calls, "");
    } else {
      ASSERT_NO_THROW(trainer.Train());
      EXPECT_EQ(random.calls, Draws(c.samples));
    }
    EXPECT_EQ(trainer.EpochSize(), c.epochSize);
    EXPECT_EQ(trainer.SampleCounter(), 1 + c.samples);
    EXPECT_EQ(epochField.Text(), c.notice ? "10" : c.text);
    EXPECT_EQ(notices.messages.size(), c.notice ? 1u : 0u);
  }
}

enum class Reading { Value, Overflow, Fallback };

struct RateCase {
  const char* text;
  Reading reading;
  double value;  // for Value
};

TEST_F(BoundaryTest, RatesAtAndBeyondTheDoubleRange) {
  const RateCase cases[] = {
      {"1e308", Reading::Value, 1e308},
      {"-1e308", Reading::Value, -1e308},
      {"1.7976931348623157e308", Reading::Value, DBL_MAX},
      {"-1.7976931348623157e308", Reading::Value, -DBL_MAX},
      {"1e-400", Reading::Value, 0.0},
      {"1e-99999", Reading::Value, 0.0},
      {"1e400", Reading::Overflow, 0.0},
      {"-1e400", Reading::Overflow, 0.0},
      {"1.7976931348623159e308", Reading::Overflow, 0.0},
      {"1e4933", Reading::Fallback, 0.0},
      {"1e99999", Reading::Fallback, 0.0},
  };
  for (const RateCase& c : cases) {
    SCOPED_TRACE(c.text);
    Reset();
    notices.messages.clear();
    epochField.SetText("1");
    rateField.SetText(c.text);
    trainer.SetWeights(kSeparating);
    const auto before = Raster();
    ScriptSample(Offset::None, Offset::None);  // class A at its centre

    if (c.reading == Reading::Overflow) {
      EXPECT_EQ(FailureText([&] { trainer.Train(); }), "Floating point overflow");
      EXPECT_EQ(random.calls, "");
      EXPECT_EQ(Raster(), before);
      EXPECT_EQ(trainer.SampleCounter(), 1);
      EXPECT_EQ(rateField.Text(), c.text);
      EXPECT_TRUE(notices.messages.empty());
    } else {
      ASSERT_NO_THROW(trainer.Train());
      EXPECT_EQ(random.calls, Draws(1));
      EXPECT_EQ(trainer.SampleCounter(), 2);
      EXPECT_EQ(trainer.w(), kSeparating);  // answered right: no change at any rate
      EXPECT_EQ(report.lines.at(0), "Wejście: A,  Wyjście: A");
      if (c.reading == Reading::Value) {
        EXPECT_EQ(trainer.LearningRate(), c.value);
        EXPECT_EQ(rateField.Text(), c.text);
        EXPECT_TRUE(notices.messages.empty());
      } else {
        EXPECT_EQ(trainer.LearningRate(), 0.1);
        EXPECT_EQ(rateField.Text(), "0.1");
        EXPECT_EQ(notices.messages, std::vector<std::string>{std::string(MsgNotReal)});
      }
    }
    ExpectAnOrdinaryRunNext();
  }
}

// A mistake with a rate near the top of the double range: 2 * rate * x[0]
// leaves the range in the update of w[0].
TEST_F(BoundaryTest, MistakeWithAHugeRateOverflowsInTheFirstWeightUpdate) {
  const char* const rates[] = {"1e308", "-1e308", "1.7976931348623157e308"};
  for (const char* rate : rates) {
    SCOPED_TRACE(rate);
    Reset();
    epochField.SetText("3");
    rateField.SetText(rate);
    // Negative net input everywhere: A is answered wrong, B right.
    trainer.SetWeights({-0.1, 0.0, 0.0});
    trainer.SetSampleCounter(2);               // B first, then A
    ScriptSample(Offset::None, Offset::None);  // B at (0.2, 0.2): right
    ScriptSample(Offset::None, Offset::None);  // A at (-0.2, -0.2): wrong
    report.lines = {"old line"};
    const Weights start = trainer.w();

    EXPECT_EQ(FailureText([&] { trainer.Train(); }), "Floating point overflow");

    EXPECT_EQ(random.calls, std::string(8, 'U'));  // two samples, no third, no colour
    EXPECT_EQ(trainer.SampleCounter(), 4);
    EXPECT_EQ(trainer.w(), start);
    EXPECT_EQ(report.lines, std::vector<std::string>{"old line"});
    EXPECT_GT(CountAround(210, 210, 8, colours::Green), 0);
    EXPECT_GT(CountAround(90, 90, 8, colours::Red), 0);  // the failing sample is marked
    ExpectAnOrdinaryRunNext();
  }
}

// With rate 1e308 a first mistake stays in range (w[0] = -1.5e308 + 2e308);
// the second sample, far out in its tail, overflows in w[1]. The weights of
// the first step and w[0] of the second stay, as the failure left them.
TEST_F(BoundaryTest, OverflowLaterInTheRunKeepsWhatTheEarlierStepsLearned) {
  Reset();
  epochField.SetText("3");
  rateField.SetText("1e308");
  trainer.SetWeights({-1.5e308, 0.0, 0.0});
  ScriptSample(Offset::None, Offset::None);  // A at (-0.2, -0.2): answered B
  // B with x[1] = 0.2 - 0.075 * sqrt(-2 ln 1e-200) = -2.076, x[2] = 0.2.
  random.uniforms.insert(random.uniforms.end(), {1e-200, 0.5});
  ScriptCoordinate(Offset::None);

  EXPECT_EQ(FailureText([&] { trainer.Train(); }), "Floating point overflow");

  EXPECT_EQ(random.calls, std::string(8, 'U'));
  EXPECT_EQ(trainer.SampleCounter(), 3);
  EXPECT_NEAR(trainer.x()[1], -2.0761, 1e-4);
  const Weights& w = trainer.w();
  // First step: +2e308 * (1, -0.2, -0.2). Second: w[0] -= 2e308, then w[1]
  // would be 2e308 * 2.076 - 4e307.
  // x[1] and x[2] of the first sample lie 1e-11 off -0.2.
  EXPECT_NEAR(w[0], -1.5e308, 1e297);
  EXPECT_NEAR(w[1], -4e307, 1e298);
  EXPECT_NEAR(w[2], -4e307, 1e298);
  EXPECT_GT(CountAround(90, 90, 8, colours::Red), 0);

  // The huge weights carry over into an ordinary run.
  ExpectAnOrdinaryRunNext();
  EXPECT_TRUE(std::isfinite(trainer.w()[0]));
}

struct FarLineCase {
  const char* name;
  Weights w;
  bool overflow;
  std::int32_t column;  // where the nearly vertical line shows; -1: nowhere
};

// End rows far beyond the plot, or beyond the double range. Every raster
// write must stay on the panel (the panel lives on the heap here, so that the
// address sanitizer sees past its ends), and a drawable line shows where it
// really crosses the plot, over its whole height.
TEST_F(BoundaryTest, DecisionLinesWithEndsFarOutsideThePlot) {
  const FarLineCase cases[] = {
      {"w[1] 1e300, w[2] the stand-in", {0.0, 1e300, 0.0}, false, 150},
      {"w[1] 1e300, w[2] 1e-8", {0.0, 1e300, 1e-8}, false, 150},
      {"w[1] -1e300, w[2] 1e-8", {0.0, -1e300, 1e-8}, false, 150},
      {"w[2] 1e-300", {0.05, 0.2, 1e-300}, false, 75},
      {"w[2] -1e-300", {0.05, 0.2, -1e-300}, false, 75},
      {"w[2] -1e-300, right", {-0.1, 0.4, -1e-300}, false, 225},
      {"far above, level", {0.3, 0.0, 1e-300}, false, -1},
      {"far below, level", {-0.3, 0.0, 1e-300}, false, -1},
      {"w[1] 1e300, w[2] 1e-10", {0.0, 1e300, 1e-10}, true, -1},
      {"w[1] -1e300, w[2] -1e-300", {0.0, -1e300, -1e-300}, true, -1},
      {"w[1] 1e300, w[2] -1e-300", {0.0, 1e300, -1e-300}, true, -1},
      {"w[0] 1e300, w[2] 1e-300", {1e300, 0.0, 1e-300}, true, -1},
  };
  constexpr Colour kLine = 0x0A0B0C;
  for (const FarLineCase& c : cases) {
    SCOPED_TRACE(c.name);
    auto panel = std::make_unique<PlotPanel>();
    Attach(epochField, rateField, *panel);
    Reset();
    epochField.SetText("-3");
    trainer.SetWeights(c.w);
    random.integers = {static_cast<std::int32_t>(kLine)};
    const PanelPoint position = panel->Position();

    if (c.overflow) {
      EXPECT_EQ(FailureText([&] { trainer.Train(); }), "Floating point overflow");
      EXPECT_EQ(report.lines.size(), 4u);  // the report comes before the line
      EXPECT_EQ(panel->Position(), position);
    } else {
      ASSERT_NO_THROW(trainer.Train());
    }

    int rowsHit = 0;
    int stray = 0;
    for (std::int32_t y = 0; y < PlotPanel::Size; ++y) {
      bool hit = false;
      for (std::int32_t x = 0; x < PlotPanel::Size; ++x) {
        if (panel->Pixel(x, y) != kLine) continue;
        if (c.column >= 0 && std::abs(x - c.column) <= 2) {
          hit = true;
        } else {
          ++stray;
        }
      }
      rowsHit += hit;
    }
    EXPECT_EQ(stray, 0);
    EXPECT_EQ(rowsHit, c.column >= 0 ? PlotPanel::Size : 0);
    if (c.w[2] == 0.0) {
      EXPECT_EQ(trainer.w()[2], 1e-8);
    }

    // The program goes on: a sensible unit draws its line across the plot.
    trainer.SetWeights({0.03, 0.1, 0.2});
    random.integers = {static_cast<std::int32_t>(kLine)};
    ASSERT_NO_THROW(trainer.Train());
    EXPECT_EQ(panel->Position(), (PanelPoint{300, 30}));
    EXPECT_EQ(panel->Pixel(0, 180), kLine);
  }
  Attach(epochField, rateField, plot);
}

}  // namespace
