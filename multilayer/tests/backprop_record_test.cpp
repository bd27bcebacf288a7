// Wendor's chart and the CSV's further tables: the mean squared error of
// every 100 steps and the map agreement at every repaint, the parameters in
// force and the last run's samples.

#include "common/core/csv_writer.h"
#include "common/core/testing/csv_reader.h"
#include "common/core/testing/curve_checks.h"
#include "multilayer/core/backprop_state.h"
#include "multilayer/tests/backprop_run_fixture.h"

namespace {

class BackpropRecordTest : public BackpropRunFixture {
 protected:
  std::string Csv() const { return StateTableCsv(state); }

  // The squared errors of the samples table, from the run's own numbers.
  std::vector<double> SquaredErrors() const {
    std::vector<double> errors;
    for (const BackpropSample& s : run.Counts().samples.Kept())
      errors.push_back((s.target - s.output) * (s.target - s.output));
    return errors;
  }

  BackpropState state{run};
};

TEST_F(BackpropRecordTest, ThePointsOfTheErrorAreMeansOfEveryHundredSteps) {
  TrainWith("4", "348");  // 350 steps: three points, 50 waiting
  const std::vector<double> errors = SquaredErrors();
  ASSERT_EQ(errors.size(), 350u);
  const auto points = run.Counts().squaredError.Points();
  ASSERT_EQ(points.size(), 3u);
  for (std::size_t p = 0; p < points.size(); ++p) {
    double sum = 0.0;
    for (std::size_t i = 100 * p; i < 100 * (p + 1); ++i) sum += errors[i];
    EXPECT_EQ(points[p].at, static_cast<std::int64_t>(100 * (p + 1)));
    EXPECT_EQ(points[p].count, 100);
    EXPECT_EQ(points[p].sum, sum) << p;  // the same additions in the same order
  }

  // The 50 left over join the next run's first 50 steps.
  TrainWith("4", "48");
  const std::vector<double> next = SquaredErrors();
  double sum = 0.0;
  for (std::size_t i = 300; i < 350; ++i) sum += errors[i];
  for (std::size_t i = 0; i < 50; ++i) sum += next[i];
  ASSERT_EQ(run.Counts().squaredError.Points().size(), 4u);
  EXPECT_EQ(run.Counts().squaredError.Points()[3].sum, sum);
  EXPECT_EQ(run.Counts().squaredError.Points()[3].at, 400);
  ExpectCurveTableFollows(Csv(), 3, state.Curves());
}

TEST_F(BackpropRecordTest, EveryMapPaintedAddsItsAgreement) {
  TrainWith("6", "250");  // maps after steps 1, 101 and 201
  const auto points = run.Counts().mapAgreement.Points();
  ASSERT_EQ(points.size(), static_cast<std::size_t>(run.Counts().runMaps));
  ASSERT_EQ(points.size(), 3u);
  const std::int64_t at[] = {1, 101, 201};
  for (std::size_t p = 0; p < points.size(); ++p) {
    EXPECT_EQ(points[p].at, at[p]);
    EXPECT_EQ(points[p].count, 361);
  }
  EXPECT_EQ(points.back().sum, run.Counts().mapAgreeing);
  EXPECT_EQ(points.back().Mean(), run.Counts().mapAgreeing / 361.0);
}

TEST_F(BackpropRecordTest, SamplesAndParametersAreTheLastRunsAndAResetClears) {
  TrainWith("5", "30");
  TrainWith("7", "10");
  const std::string csv = Csv();
  const auto records = ReadCsvTable(csv, 2);
  ASSERT_TRUE(records);
  EXPECT_EQ((*records)[0], (CsvRecord{"krok", "x1", "x2", "cel", "wyjście"}));
  ASSERT_EQ(records->size(), 13u);
  const auto kept = run.Counts().samples.Kept();
  for (std::size_t i = 0; i < kept.size(); ++i) {
    const CsvRecord& row = (*records)[i + 1];
    EXPECT_TRUE(SameBits(CsvReal(row[1]), kept[i].x1));
    EXPECT_TRUE(SameBits(CsvReal(row[2]), kept[i].x2));
    // The even steps draw class B, the odd ones class A.
    EXPECT_EQ(row[3], i % 2 != 0 ? "1" : "0") << i;
    EXPECT_TRUE(SameBits(CsvReal(row[4]), kept[i].output));
  }
  EXPECT_EQ(ParameterValue(csv, "neurony"), "7");
  EXPECT_EQ(ParameterValue(csv, "rozmiar_epoki"), "10");
  EXPECT_EQ(ParameterValue(csv, "liczba_iteracji"), "40");
  EXPECT_EQ(ParameterValue(csv, "próbki_ostatniego_treningu"), "12");

  run.InitNet();
  EXPECT_TRUE(run.Counts().squaredError.Points().empty());
  EXPECT_TRUE(run.Counts().mapAgreement.Points().empty());
  EXPECT_TRUE(run.Counts().samples.Kept().empty());
  // Nothing of the steps before the reset waits for the next point.
  TrainWith("7", "98");
  const std::vector<double> errors = SquaredErrors();
  double sum = 0.0;
  for (const double error : errors) sum += error;
  ASSERT_EQ(run.Counts().squaredError.Points().size(), 1u);
  EXPECT_EQ(run.Counts().squaredError.Points()[0].sum, sum);
}

}  // namespace
