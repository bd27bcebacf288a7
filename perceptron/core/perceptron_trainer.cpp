#include "perceptron/core/perceptron_trainer.h"

#include <cmath>
#include <limits>
#include <optional>
#include <string>

#include "common/core/colour.h"
#include "common/core/extended.h"
#include "common/core/extended_math.h"
#include "common/core/fp_error.h"
#include "common/core/marker_shapes.h"
#include "common/core/number_text.h"
#include "common/core/safe_colours.h"
#include "common/core/to_pixel.h"

namespace {

constexpr double kScale = 300.0;  // pixels per data unit
constexpr double kCentreA = -0.2;
constexpr double kCentreB = 0.2;
constexpr double kSigma = 0.075;
constexpr Extended kAngleFactor = 6.283185307L;  // this literal, not 2 pi
constexpr double kTargetA = 1.0;
constexpr double kTargetB = -1.0;
constexpr std::int32_t kMarkerReach = 7;
constexpr std::int32_t kPenWidth = 2;
constexpr std::int32_t kLineColours = 3276788;  // 0x31FFF4
constexpr double kZeroWeightStandIn = 1e-8;

// Storing an extended result into a double: a value beyond the double range
// is the overflow the arithmetic would have trapped.
double Stored(Extended value) {
  const double stored = static_cast<double>(value);
  if (!std::isfinite(stored)) throw FloatingPointError(fp_text::Overflow);
  return stored;
}

std::string Fixed(double value, SeparatorChar separator) {
  return FormatFixed(value, 6, 3, separator);
}

// Wraps past the top like the 32-bit counter it is, without signed overflow.
std::int32_t Incremented(std::int32_t value) {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(value) + 1u);
}

}  // namespace

PerceptronTrainer::PerceptronTrainer(RandomSource& random) : random_(random) {}

void PerceptronTrainer::Attach(const PerceptronIo& io) {
  RequireAttached("PerceptronTrainer", {{io.edtNLoop, "edtNLoop"},
                                        {io.edtEta, "edtEta"},
                                        {io.img, "img"},
                                        {io.Memo1, "Memo1"},
                                        {io.notices, "notices"},
                                        {io.separator, "separator"}});
  io_ = io;
}

void PerceptronTrainer::InitNet() {
  epochSize_ = 11;
  SetFieldText(*io_.edtNLoop, FormatInteger(11));
  learningRate_ = 0.1;
  SetFieldText(*io_.edtEta, FormatReal(0.1, *io_.separator));
  sampleCounter_ = 1;
  random_.SeedFromClock();
  x_[0] = 1.0;
  for (double& weight : w_) {
    weight = static_cast<double>((static_cast<Extended>(random_.Uniform()) - 0.5L) * 0.5L);
  }
  io_.img->ClearPanel();
  io_.img->SetPenWidth(kPenWidth);
  lastLine_.reset();
  last_.reset();
  counts_ = {};
}

double PerceptronTrainer::Gauss(double sigma) {
  const double u1 = random_.Uniform();
  if (u1 == 0.0) throw FloatingPointError(fp_text::ZeroDivide);  // ln(0)
  // The program's own log and cos: the C library's differ between machines.
  const double r = Stored(extended::Sqrt(portable::Log(static_cast<Extended>(u1)) * -2.0L) * sigma);
  const double u2 = random_.Uniform();
  return Stored(portable::Cos(u2 * kAngleFactor) * r);
}

void PerceptronTrainer::NewSample(char classLabel) {
  double centre = 0.0;
  if (classLabel == 'A') {
    centre = kCentreA;
  } else if (classLabel == 'B') {
    centre = kCentreB;
  } else {
    return;
  }
  x_[1] = static_cast<double>(static_cast<Extended>(Gauss(kSigma)) + centre);
  x_[2] = static_cast<double>(static_cast<Extended>(Gauss(kSigma)) + centre);
}

void PerceptronTrainer::PlotPoint(double u1, double u2) {
  const std::int32_t cx = ToPixel(kScale, u1);
  const std::int32_t cy = ToPixel(kScale, u2);
  io_.img->Ellipse(cx - kMarkerReach, cy - kMarkerReach, cx + kMarkerReach, cy + kMarkerReach);
}

Colour PerceptronTrainer::ClassColour(bool classA) const {
  if (safeColours_) return classA ? safe_colours::ClassA : safe_colours::ClassB;
  return classA ? colours::Red : colours::Green;
}

void PerceptronTrainer::MarkSample(bool classA) {
  if (classA || !safeColours_) {
    PlotPoint(x_[1], x_[2]);
    return;
  }
  const std::int32_t cx = ToPixel(kScale, x_[1]);
  const std::int32_t cy = ToPixel(kScale, x_[2]);
  // The circle's own box: the square sits inside the circle's outer edge.
  SquareMarker(*io_.img, cx - kMarkerReach, cy - kMarkerReach, cx + kMarkerReach,
               cy + kMarkerReach);
}

void PerceptronTrainer::Train() {
  epochSize_ = ReadInteger(*io_.edtNLoop, *io_.notices, "10", 10);
  // An even size is at most 2147483646, so this cannot overflow.
  if (epochSize_ % 2 == 0) ++epochSize_;
  learningRate_ = ReadReal(*io_.edtEta, *io_.notices, *io_.separator, "0.1", 0.1);

  // A run without samples has no letters to report; it shows '-' for both.
  char inputLetter = '-';
  char outputLetter = '-';
  counts_.BeginRun();
  ProgressTicker ticker(io_.progress, epochSize_);
  for (std::int32_t sample = 0; sample < epochSize_; ++sample) {
    const bool classA = sampleCounter_ % 2 != 0;
    const char classLabel = classA ? 'A' : 'B';
    const double target = classA ? kTargetA : kTargetB;
    io_.img->SetPenColor(ClassColour(classA));
    sampleCounter_ = Incremented(sampleCounter_);
    NewSample(classLabel);
    MarkSample(classA);

    double s = 0.0;
    for (std::size_t i = 0; i < 3; ++i) s = Stored(static_cast<Extended>(w_[i]) * x_[i] + s);
    const double y = s > 0.0 ? 1.0 : -1.0;
    counts_.Classified({x_[1], x_[2], classLabel, y == 1.0 ? 'A' : 'B'});

    const std::array<double, 3> before = w_;
    // Each weight is stored before the next is computed, so an overflow
    // leaves the earlier ones of this step updated.
    for (std::size_t i = 0; i < 3; ++i) {
      w_[i] = Stored((static_cast<Extended>(target) - y) * learningRate_ * x_[i] + w_[i]);
    }
    inputLetter = classLabel;
    outputLetter = y == 1.0 ? 'A' : 'B';
    last_ = PerceptronStep{classLabel, x_[1], x_[2], outputLetter, y == target, before, w_};
    // A stopped run reports its last sample and draws its line like any run.
    if (!ticker.Stepped()) break;
  }
  counts_.EndRun();

  WriteReport(inputLetter, outputLetter);

  // After the report, so that the report still shows the zero.
  if (w_[2] == 0.0) w_[2] = kZeroWeightStandIn;

  const Extended slope = -static_cast<Extended>(w_[1]) / w_[2];
  const Extended offset = static_cast<Extended>(w_[0]) * x_[0] / w_[2];
  const double yl = Stored(slope * DecisionLine::LeftEnd - offset);
  const double yr = Stored(slope * DecisionLine::RightEnd - offset);

  io_.img->SetPenColor(static_cast<Colour>(random_.Below(kLineColours)));
  DrawDecisionLine(yl, yr);
  lastLine_ = DecisionLine{yl, yr};
}

void PerceptronTrainer::WriteReport(char inputLetter, char outputLetter) {
  ReportLines& report = *io_.Memo1;
  report.Clear();
  report.Append(std::string("Wejście: ") + inputLetter + ",  Wyjście: " + outputLetter);
  report.Append("              teta=" + Fixed(w_[0], *io_.separator));
  for (std::int32_t i = 1; i <= 2; ++i) {
    report.Append("x[" + FormatInteger(i) + "]=" + Fixed(x_[i], *io_.separator) + ",  w[" +
                  FormatInteger(i) + "]=" + Fixed(w_[i], *io_.separator));
  }
}

// The line runs from column 0 to column 300, between the rows of its two
// ends. An end whose row does not fit a 32-bit coordinate (a nearly vertical
// line, e.g. with the zero-weight stand-in) is slid along the line itself to
// the last row that fits: the part cut off lies far outside the panel, so
// the visible pixels stay where the true line puts them. Clamping the row
// alone would tilt the line and move it across the panel. Ends that fit are
// drawn as they are.
void PerceptronTrainer::DrawDecisionLine(double yl, double yr) {
  PlotPanel& plot = *io_.img;
  const std::int32_t columnL = ToPixel(kScale, DecisionLine::LeftEnd);
  const std::int32_t columnR = ToPixel(kScale, DecisionLine::RightEnd);
  const std::optional<std::int32_t> rowL = ToPixelIfFits(kScale, yl);
  const std::optional<std::int32_t> rowR = ToPixelIfFits(kScale, yr);
  if (rowL && rowR) {
    plot.MoveToEx(columnL, *rowL);
    plot.LineTo(columnR, *rowR);
    return;
  }

  constexpr std::int32_t kTop = std::numeric_limits<std::int32_t>::min();
  constexpr std::int32_t kBottom = std::numeric_limits<std::int32_t>::max();
  // The true line in pixel space, unrounded; extended precision keeps the
  // ratio below exact to far less than a pixel even for rows near 1e308.
  const Extended left = 150.0L + static_cast<Extended>(kScale) * yl;
  const Extended right = 150.0L + static_cast<Extended>(kScale) * yr;
  const auto lastFitting = [](Extended row) { return row < 0 ? kTop : kBottom; };
  if (!rowL && !rowR && extended::SignBit(left) == extended::SignBit(right)) {
    // Wholly above or below the panel: nothing of it shows.
    const std::int32_t edge = lastFitting(left);
    plot.MoveToEx(columnL, edge);
    plot.LineTo(columnR, edge);
    return;
  }
  // The ends lie on opposite sides of a fitting row, so the rise is nonzero
  // and every column found here lies between the two end columns.
  const Extended rise = right - left;
  const auto columnAt = [&](std::int32_t row) {
    const Extended share = (static_cast<Extended>(row) - left) / rise;
    return RoundToEven(columnL + share * (columnR - columnL));
  };
  const std::int32_t fromRow = rowL ? *rowL : lastFitting(left);
  const std::int32_t toRow = rowR ? *rowR : lastFitting(right);
  plot.MoveToEx(rowL ? columnL : columnAt(fromRow), fromRow);
  plot.LineTo(rowR ? columnR : columnAt(toRow), toRow);
}
