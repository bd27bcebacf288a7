// Mureth's chart and the CSV's further tables: the quantisation error of
// every epoch, the parameters in force and the last run's samples with
// their winners.

#include <gtest/gtest.h>

#include "common/core/csv_writer.h"
#include "common/core/testing/csv_reader.h"
#include "common/core/testing/curve_checks.h"
#include "competitive/core/competitive_state.h"
#include "competitive/tests/competitive_fixture.h"

namespace {

// Two prototypes at (-1, 0) and (1, 0), ten epochs of one sample: (0, 0),
// 1 from both (the tie goes to prototype 2), then three at (-0.75, 0) and
// six at (0.75, 0).
class CompetitiveRecordTest : public ::testing::Test {
 protected:
  CompetitiveRecordTest() : rig(random, TwoPrototypes()) {
    rig.classField.SetText("2");
    rig.epochField.SetText("0");
    Sample(0.0, 0.0);
    for (int i = 0; i < 3; ++i) Sample(-0.75, 0.0);
    for (int i = 0; i < 6; ++i) Sample(0.75, 0.0);
  }

  static PrototypeLayer::State TwoPrototypes() {
    PrototypeLayer::State values;
    values.Wx[0] = -1.0;
    values.Wx[1] = 1.0;
    return values;
  }
  void Sample(double x, double y) {
    random.uniforms.push_back(UniformFor(x));
    random.uniforms.push_back(UniformFor(y));
  }
  std::string Csv() const { return StateTableCsv(state); }

  ScriptedRandom random;
  MurethRig rig;
  CompetitiveState state{rig.demo};
};

TEST_F(CompetitiveRecordTest, EveryEpochAddsItsQuantisationErrorCheckedByHand) {
  rig.demo.Train();
  const auto points = rig.demo.Layer().Counts().quantisation.Points();
  ASSERT_EQ(points.size(), 10u);
  // Epoch 1: distance 1 from either. Epoch 2: prototype 1 still at -1, so
  // 0.25^2. Epoch 3: it has moved 0.0005 of 0.25 towards the sample.
  EXPECT_EQ(points[0].Mean(), 1.0);
  EXPECT_EQ(points[1].Mean(), 0.0625);
  EXPECT_NEAR(points[2].Mean(), 0.249875 * 0.249875, 1e-15);
  // Epoch 5: prototype 2 has moved once, by 0.0005 of its distance 1.
  EXPECT_NEAR(points[4].Mean(), 0.2495 * 0.2495, 1e-15);
  double sum = 0.0;
  for (std::size_t i = 0; i < points.size(); ++i) {
    EXPECT_EQ(points[i].at, static_cast<std::int64_t>(i + 1));
    EXPECT_EQ(points[i].count, 1);
    sum += points[i].sum;
  }
  EXPECT_NEAR(sum, 1.5598818324820862, 1e-12);  // the run's figure
  ExpectCurveTableFollows(Csv(), 3, state.Curves());
}

TEST_F(CompetitiveRecordTest, TheSamplesCarryTheirWinnersAndTheDistancesTheCurveSums) {
  rig.demo.Train();
  const std::string csv = Csv();
  const auto records = ReadCsvTable(csv, 2);
  ASSERT_TRUE(records);
  EXPECT_EQ((*records)[0], (CsvRecord{"próbka", "x", "y", "zwycięzca", "kwadrat_odległości"}));
  ASSERT_EQ(records->size(), 11u);
  const char* winners[] = {"2", "1", "1", "1", "2", "2", "2", "2", "2", "2"};
  const auto points = rig.demo.Layer().Counts().quantisation.Points();
  for (std::size_t i = 0; i < 10; ++i) {
    const CsvRecord& row = (*records)[i + 1];
    EXPECT_EQ(row[0], std::to_string(i + 1));
    EXPECT_EQ(row[3], winners[i]) << i;
    // One sample an epoch: the epoch's error is its sample's distance.
    EXPECT_TRUE(SameBits(CsvReal(row[4]), points[i].sum)) << i;
  }
  EXPECT_TRUE(SameBits(CsvReal((*records)[10][1]), rig.demo.Layer().Px()));
  EXPECT_EQ(ParameterValue(csv, "rozmiar_epoki"), "0");
  EXPECT_EQ(ParameterValue(csv, "liczba_klas"), "2");
  EXPECT_EQ(ParameterValue(csv, "próbki_ostatniego_treningu"), "10");
}

TEST_F(CompetitiveRecordTest, EpochsWithoutSamplesLeaveNoPointAndAResetClears) {
  rig.demo.Train();
  rig.epochField.SetText("-5");
  rig.demo.Train();
  EXPECT_EQ(rig.demo.Layer().Counts().quantisation.Points().size(), 10u);
  EXPECT_TRUE(rig.demo.Layer().Counts().samples.Kept().empty());

  rig.epochField.SetText("0");
  rig.demo.Train();
  // The epochs without samples still count: the next point is epoch 21.
  EXPECT_EQ(rig.demo.Layer().Counts().quantisation.Points()[10].at, 21);
  rig.demo.InitNet();
  EXPECT_TRUE(rig.demo.Layer().Counts().quantisation.Points().empty());
  EXPECT_TRUE(rig.demo.Layer().Counts().samples.Kept().empty());
  rig.demo.Train();
  EXPECT_EQ(rig.demo.Layer().Counts().quantisation.Points()[0].at, 1);
}

}  // namespace
