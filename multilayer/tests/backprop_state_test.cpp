// The network's state table: its CSV reads back to the weights and to the
// decision map, and asking for it changes nothing.

#include "multilayer/core/backprop_state.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/core/csv_writer.h"
#include "common/core/testing/csv_reader.h"
#include "common/core/testing/fakes.h"
#include "multilayer/tests/backprop_run_fixture.h"

namespace {

// One header serves every kind of row: the first field names the kind, and a row leaves the
// columns that do not apply to it empty.
const CsvRecord kHeader{"rodzaj",       "n",  "waga_progu", "waga_x1", "waga_x2",
                        "waga_wyjścia", "x1", "x2",         "wyjście"};

// The colour pixels of `colour` in the 13 x 13 box of the map cell (a, b).
int CellPixels(const PlotPanel& panel, int a, int b, Colour colour) {
  // The boxes of neighbouring cells cannot overlap: centres are 15 pixels apart and a box reaches
  // 6 either way, so cell 0 covers 144..156 and cell 1 covers 159..171.
  int count = 0;
  for (int y = 150 + 15 * a - 6; y <= 150 + 15 * a + 6; ++y) {
    for (int x = 150 + 15 * b - 6; x <= 150 + 15 * b + 6; ++x) count += panel.Pixel(x, y) == colour;
  }
  return count;
}

class BackpropStateTest : public BackpropRunFixture {
 protected:
  // A table that does not parse is recorded as a failure and comes back empty, so the caller's
  // check of the row count stops the test before any row is indexed.
  std::vector<CsvRecord> Records() {
    auto records = ReadCsvTable(StateTableCsv(state), 0);
    if (!records) {
      ADD_FAILURE() << "not RFC 4180";
      return {};
    }
    return *records;
  }

  BackpropState state{run};
};

TEST_F(BackpropStateTest, ReadsBackToTheWeightsAndTheMapOfTheNetworkAsItStands) {
  struct Case {
    const char* n;
    int hidden;
  };
  // 9 neurons after a reset with 6: neurons 7..9 join with the zero weights
  // they hold. 0 leaves only the output's bias.
  for (const Case c : {Case{"6", 6}, Case{"9", 9}, Case{"0", 0}, Case{"-4", 0}}) {
    SCOPED_TRACE(c.n);
    // Runs the fixture's set-up again for each case, on top of the call gtest makes before the
    // test body.
    SetUp();
    TrainWith("6", "99");
    TrainWith(c.n, "99");  // steps 0..100: the last map shows the final weights

    const std::vector<CsvRecord> records = Records();
    // The header, the count row, one row per hidden neuron, the output row and 19 x 19 map cells:
    // 370 records for 6 neurons. The fixed row positions used below rely on this.
    ASSERT_EQ(records.size(), 1u + 1u + c.hidden + 1u + 361u);
    EXPECT_EQ(records[0], kHeader);
    const TwoLayerNetwork& net = run.Network();
    // The count appears as it was entered, so "-4" stays "-4" although no hidden rows follow.
    EXPECT_EQ(records[1], (CsvRecord{"neurony", c.n, "", "", "", "", "", "", ""}));

    for (int j = 1; j <= c.hidden; ++j) {
      const CsvRecord& row = records[1 + j];
      EXPECT_EQ(row[0], "ukryty");
      EXPECT_EQ(CsvInteger(row[1]), j);
      EXPECT_TRUE(SameBits(CsvReal(row[2]), net.W()[0][j])) << row[2];
      EXPECT_TRUE(SameBits(CsvReal(row[3]), net.W()[1][j])) << row[3];
      EXPECT_TRUE(SameBits(CsvReal(row[4]), net.W()[2][j])) << row[4];
      EXPECT_TRUE(SameBits(CsvReal(row[5]), net.V()[j])) << row[5];
      EXPECT_EQ(CsvRecord(row.begin() + 6, row.end()), CsvRecord(3, ""));
    }
    // With 6 hidden neurons this is record 8, and the map starts at record 9. The output's bias
    // V[0] sits in the threshold column.
    const CsvRecord& output = records[2 + c.hidden];
    EXPECT_EQ(output[0], "wyjście");
    EXPECT_TRUE(SameBits(CsvReal(output[2]), net.V()[0])) << output[2];

    // Works on a copy, because SetInputs and Forward overwrite the inputs and the hidden outputs.
    TwoLayerNetwork probe = net;
    std::size_t next = 3 + c.hidden;
    for (int a = -9; a <= 9; ++a) {
      for (int b = -9; b <= 9; ++b) {
        const CsvRecord& row = records[next++];
        ASSERT_EQ(row[0], "mapa");
        // Columns give x1 and rows x2, in steps of 0.4: b = 9 is x1 = 3.6, drawn around pixel
        // column 285.
        probe.SetInputs(b / 2.5, a / 2.5);
        EXPECT_TRUE(SameBits(CsvReal(row[6]), probe.x()[1])) << row[6];
        EXPECT_TRUE(SameBits(CsvReal(row[7]), probe.x()[2])) << row[7];
        const auto y = CsvReal(row[8]);
        EXPECT_TRUE(SameBits(y, probe.Forward())) << row[8];
        // The painted map agrees: its circle has the colour of the output.
        ASSERT_TRUE(y);
        // An output of exactly 0.5 counts as red.
        const Colour shown = *y > 0.5 ? colours::Green : colours::Red;
        const Colour other = *y > 0.5 ? colours::Red : colours::Green;
        EXPECT_GT(CellPixels(imgR, a, b, shown), 0) << a << ", " << b;
        EXPECT_EQ(CellPixels(imgR, a, b, other), 0) << a << ", " << b;
      }
    }
  }
}

TEST_F(BackpropStateTest, AskingForTheTableChangesNeitherNetworkNorPanels) {
  TrainWith("6", "150");
  // A copy, whereas `after` below is a reference to the live network.
  const TwoLayerNetwork before = run.Network();
  const std::vector<Colour> left = RasterOf(imgL);
  const std::vector<Colour> right = RasterOf(imgR);
  const std::string calls = random.calls;

  const std::string first = StateTableCsv(state);
  EXPECT_EQ(StateTableCsv(state), first);

  // Scratch and inputs included.
  const TwoLayerNetwork& after = run.Network();
  EXPECT_EQ(after.N(), before.N());
  EXPECT_EQ(after.x(), before.x());
  EXPECT_EQ(after.h(), before.h());
  EXPECT_EQ(after.W(), before.W());
  EXPECT_EQ(after.V(), before.V());
  EXPECT_EQ(after.Wprev(), before.Wprev());
  EXPECT_EQ(after.Wprev2(), before.Wprev2());
  EXPECT_EQ(after.Vprev(), before.Vprev());
  EXPECT_EQ(after.Vprev2(), before.Vprev2());
  EXPECT_EQ(after.deltaHidden(), before.deltaHidden());
  EXPECT_EQ(RasterOf(imgL), left);
  EXPECT_EQ(RasterOf(imgR), right);
  EXPECT_EQ(random.calls, calls);
  EXPECT_EQ(run.IterTotal(), 150);
}

}  // namespace
