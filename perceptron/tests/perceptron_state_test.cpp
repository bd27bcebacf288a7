// The perceptron's state table: its CSV reads back to the weights and the
// line last drawn, and asking for it changes nothing.

#include <stdexcept>

#include "common/core/csv_writer.h"
#include "common/core/testing/csv_reader.h"
#include "perceptron/core/perceptron_state.h"
#include "perceptron/tests/trainer_fixture.h"

namespace {

const CsvRecord kHeader{"w0", "w1", "w2", "lewy_x", "lewy_y", "prawy_x", "prawy_y"};

class StateTest : public TrainerTest {
 protected:
  // The one data row of the CSV, after checking the header.
  CsvRecord DataRow() {
    const auto records = ReadCsvTable(StateTableCsv(state), 0);
    if (!records || records->size() != 2 || (*records)[0] != kHeader) {
      ADD_FAILURE() << "not the expected two CSV records";
      return CsvRecord(kHeader.size());
    }
    return (*records)[1];
  }

  void ExpectWeights(const CsvRecord& row) {
    for (std::size_t i = 0; i < 3; ++i)
      EXPECT_TRUE(SameBits(CsvReal(row[i]), trainer.w()[i])) << row[i];
  }

  PerceptronState state{trainer};
};

TEST_F(StateTest, AfterAResetTheWeightsAndNoLine) {
  Reset();
  const CsvRecord row = DataRow();
  ExpectWeights(row);
  EXPECT_EQ(CsvRecord(row.begin() + 3, row.end()), CsvRecord(4, ""));
}

TEST_F(StateTest, AfterRunsTheWeightsAndTheEndsOfTheLastLineDrawn) {
  Reset();
  epochField.SetText("7");
  for (int run = 0; run < 4; ++run) trainer.Train();

  const CsvRecord row = DataRow();
  ExpectWeights(row);
  const auto& line = trainer.LastLine();
  ASSERT_TRUE(line);
  EXPECT_TRUE(SameBits(CsvReal(row[3]), -0.5));
  EXPECT_TRUE(SameBits(CsvReal(row[4]), line->yl));
  EXPECT_TRUE(SameBits(CsvReal(row[5]), 0.5));
  EXPECT_TRUE(SameBits(CsvReal(row[6]), line->yr));

  // The ends lie on the unit's boundary, and on the plot in the line's colour.
  const auto& w = trainer.w();
  EXPECT_NEAR(w[0] + w[1] * -0.5 + w[2] * line->yl, 0.0, 1e-12);
  EXPECT_NEAR(w[0] + w[1] * 0.5 + w[2] * line->yr, 0.0, 1e-12);
  const std::int32_t rowAtLeft = 150 + static_cast<std::int32_t>(std::nearbyint(300.0 * line->yl));
  if (rowAtLeft >= 2 && rowAtLeft < 298) {
    EXPECT_GT(CountAround(0, rowAtLeft, 1, plot.PenColor()), 0);
  }
}

TEST_F(StateTest, TheLineIsTheOneDrawnNotOneFromLaterWeights) {
  // A run that fails after its samples changed the weights draws no line:
  // the table keeps the line still on the plot.
  Reset();
  epochField.SetText("-3");
  trainer.SetWeights({0.03, 0.1, 0.2});
  trainer.Train();  // v = -0.5 h - 0.15: the ends are at rows 0.1 and -0.4
  const DecisionLine drawn = *trainer.LastLine();
  EXPECT_NEAR(drawn.yl, 0.1, 1e-15);
  EXPECT_NEAR(drawn.yr, -0.4, 1e-15);
  EXPECT_EQ(plot.Pixel(0, 180), plot.PenColor());

  trainer.SetWeights({0.0, 1e300, 1e-300});
  EXPECT_THROW(trainer.Train(), std::exception);
  const CsvRecord row = DataRow();
  ExpectWeights(row);
  EXPECT_TRUE(SameBits(CsvReal(row[4]), drawn.yl));
  EXPECT_TRUE(SameBits(CsvReal(row[6]), drawn.yr));

  // A reset clears the plot, and with it the line.
  trainer.InitNet();
  EXPECT_FALSE(trainer.LastLine());
  EXPECT_EQ(DataRow()[4], "");
}

TEST_F(StateTest, AskingForTheTableChangesNeitherStateNorPlot) {
  Reset();
  epochField.SetText("5");
  trainer.Train();
  const auto raster = Raster();
  const auto w = trainer.w();
  const auto x = trainer.x();
  const auto counter = trainer.SampleCounter();
  const auto pen = plot.PenColor();
  const auto position = plot.Position();
  const std::string calls = random.calls;

  const std::string first = StateTableCsv(state);
  EXPECT_EQ(StateTableCsv(state), first);

  EXPECT_EQ(Raster(), raster);
  EXPECT_EQ(trainer.w(), w);
  EXPECT_EQ(trainer.x(), x);
  EXPECT_EQ(trainer.SampleCounter(), counter);
  EXPECT_EQ(plot.PenColor(), pen);
  EXPECT_EQ(plot.Position(), position);
  EXPECT_EQ(random.calls, calls);
}

}  // namespace
