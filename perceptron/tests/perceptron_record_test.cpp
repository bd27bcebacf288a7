// Tarsil's chart and the CSV's further tables: the wrong answers of every
// run, the parameters in force and the last run's samples as the unit met
// them.

#include <memory>

#include "common/core/csv_writer.h"
#include "common/core/testing/csv_reader.h"
#include "common/core/testing/curve_checks.h"
#include "perceptron/core/perceptron_state.h"
#include "perceptron/tests/trainer_fixture.h"

namespace {

// Holds the trainer through a state object built before any run, so each call of Csv() writes the
// trainer as it stands at that moment. The tests train, then read one table of the text by its
// index: 1 holds the parameters, 2 the samples, 3 the curve.
class PerceptronRecordTest : public TrainerTest {
 protected:
  std::string Csv() const { return StateTableCsv(state); }

  PerceptronState state{trainer};
};

// Run numbers start at 1 and each point here stands for a single run (count 1), so its mean is
// exactly that run's number of wrong answers.
TEST_F(PerceptronRecordTest, EveryRunAddsItsWrongAnswersAndTheCsvFollows) {
  Reset();
  epochField.SetText("9");
  std::vector<std::int64_t> wrong;
  for (int run = 0; run < 5; ++run) {
    trainer.Train();
    // Taken right after each run, because runWrong covers the last run only.
    wrong.push_back(trainer.Counts().runWrong);
  }
  const auto points = trainer.Counts().wrongPerRun.Points();
  ASSERT_EQ(points.size(), wrong.size());
  for (std::size_t i = 0; i < points.size(); ++i) {
    EXPECT_EQ(points[i].at, static_cast<std::int64_t>(i + 1));
    EXPECT_EQ(points[i].count, 1);
    EXPECT_EQ(points[i].Mean(), static_cast<double>(wrong[i])) << i;
  }
  const auto sum = std::accumulate(wrong.begin(), wrong.end(), std::int64_t{0});
  EXPECT_GT(sum, 0) << "a fixture where the unit never errs shows nothing";
  ExpectCurveTableFollows(Csv(), 3, state.Curves());
}

// Three samples take the counter from 1 to 4, which is even, so without the second reset the next
// run would begin with class B and the scripted sample would land there.
TEST_F(PerceptronRecordTest, TheSamplesAreTheLastRunsAsTheUnitAnsweredThem) {
  Reset();
  epochField.SetText("3");
  trainer.Train();
  Reset();  // the next run begins with class A
  epochField.SetText("3");
  // A unit that answers A only for x1 + x2 > 0 meets an A sample at
  // (-0.05, -0.05): a wrong answer, B.
  trainer.SetWeights({0.0, 1.0, 1.0});
  // Only the first sample is scripted. Its net input is 0 - 0.05 - 0.05 = -0.1, hence the answer
  // B.
  ScriptSample(Offset::Plus, Offset::Plus);
  trainer.Train();

  const auto records = ReadCsvTable(Csv(), 2);
  ASSERT_TRUE(records);
  EXPECT_EQ((*records)[0], (CsvRecord{"próbka", "x1", "x2", "klasa", "odpowiedź"}));
  const auto kept = trainer.Counts().samples.Kept();
  ASSERT_EQ(kept.size(), 3u);
  ASSERT_EQ(records->size(), 4u);
  EXPECT_EQ((*records)[1][0], "1");
  // Written as centre plus offset, because the sum differs from the literal -0.05 in its last bits
  // and the comparison is bit for bit.
  EXPECT_TRUE(SameBits(CsvReal((*records)[1][1]), -0.2 + 0.15));
  EXPECT_EQ((*records)[1][3], "A");
  EXPECT_EQ((*records)[1][4], "B");
  std::int64_t wrong = 0;
  for (std::size_t i = 0; i < kept.size(); ++i) {
    const CsvRecord& row = (*records)[i + 1];
    EXPECT_TRUE(SameBits(CsvReal(row[1]), kept[i].x1));
    EXPECT_TRUE(SameBits(CsvReal(row[2]), kept[i].x2));
    // A row counts as wrong when its class and answer differ, so the table must agree with the
    // trainer's own count.
    wrong += row[3] != row[4] ? 1 : 0;
  }
  EXPECT_EQ(wrong, trainer.Counts().runWrong);
  // The last sample is the one the report shows.
  EXPECT_TRUE(SameBits(CsvReal(records->back()[1]), trainer.x()[1]));
  EXPECT_TRUE(SameBits(CsvReal(records->back()[2]), trainer.x()[2]));
}

TEST_F(PerceptronRecordTest, ParametersAreThoseInForce) {
  Reset();
  epochField.SetText("6");  // made odd
  rateField.SetText("0.25");
  trainer.Train();
  const std::string csv = Csv();
  const auto records = ReadCsvTable(csv, 1);
  ASSERT_TRUE(records);
  EXPECT_EQ((*records)[0], (CsvRecord{"parametr", "wartość"}));
  EXPECT_EQ(ParameterValue(csv, "rozmiar_epoki"), "7");
  EXPECT_EQ(ParameterValue(csv, "eta"), "0.25");
  EXPECT_EQ(ParameterValue(csv, "próbki_ostatniego_treningu"), "7");
  EXPECT_FALSE(ParameterValue(csv, "ziarno")) << "no seed was given";
}

// The seed is 2^64 - 1: a signed 64-bit integer would show it as -1, and a double would round it
// up to a number ending in 616.
TEST(PerceptronRecordSeed, TheSeedGivenIsWrittenWholeEvenBeyondTheSignedRange) {
  ClockRandom random;
  random.FixSeed(18446744073709551615u);
  auto rig = std::make_unique<TarsilRig>(random);
  rig->trainer.InitNet();
  PerceptronState state{rig->trainer};
  EXPECT_EQ(ParameterValue(StateTableCsv(state), "ziarno"), "18446744073709551615");
}

TEST_F(PerceptronRecordTest, AResetClearsTheCurveAndTheSamples) {
  Reset();
  for (int run = 0; run < 3; ++run) trainer.Train();
  Reset();
  EXPECT_TRUE(trainer.Counts().wrongPerRun.Points().empty());
  EXPECT_TRUE(trainer.Counts().samples.Kept().empty());
  const std::string csv = Csv();
  // One record is the header alone: an empty table keeps its column names.
  EXPECT_EQ(ReadCsvTable(csv, 2)->size(), 1u);
  EXPECT_EQ(ReadCsvTable(csv, 3)->size(), 1u);
  EXPECT_EQ(ParameterValue(csv, "próbki_ostatniego_treningu"), "0");
}

}  // namespace
