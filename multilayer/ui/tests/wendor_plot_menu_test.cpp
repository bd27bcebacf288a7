// Wendor's plot menus as the program builds them: on both panels a right
// click starts no run, the pictures go to the clipboard and to PNG, the CSV
// reads back to the network's weights and map, failed saves leave it working.

#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "common/core/decimal_separator.h"
#include "common/core/testing/csv_reader.h"
#include "common/ui/widgets/edit_field.h"
#include "common/ui/widgets/icon_button.h"
#include "common/ui/widgets/plot_view.h"
#include "common/ui/testing/plot_menu_checks.h"
#include "common/ui/testing/window_test_main.h"
#include "multilayer/core/backprop_state.h"
#include "multilayer/ui/wendor_program.h"

using wendor::TpForm;
using wendor::WendorProgram;

class WendorPlotMenuTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<WendorProgram> program;
  // Reads the program's run, so it is made after the program and dropped before it.
  std::unique_ptr<BackpropState> table;
  QTemporaryDir folder;
  TpForm& Form() { return *program->pForm; }
  void Run() { QTest::mouseClick(Form().btnRun, Qt::LeftButton); }

 private slots:
  void init() {
    SetDecimalSeparator(',');
    program = wendor::CreateWendor();
    // A table of the test's own, against which the menu's export is checked.
    table = std::make_unique<BackpropState>(program->run);
    Form().show();
    QVERIFY(QTest::qWaitForWindowExposed(&Form()));
  }
  void cleanup() {
    // The table goes before the run it was built on.
    table.reset();
    program.reset();
    SetDecimalSeparator('.');
  }

  void bothMenusSaveThePicturesAndTheNetwork() {
    Form().edtN->setText(QStringLiteral("4"));
    Form().edtEpoch->setText(QStringLiteral("300"));
    Run();
    Run();
    for (PlotView* view : {Form().imgL, Form().imgR}) {
      QByteArray csv;
      // Checks the view's menu and hands back the CSV it saved. Both panels must give the same
      // network, so the checks below repeat for each.
      CheckPlotMenu(Form(), *view, *table, QStringLiteral("wendor"), folder.path(), &csv);
      // A failed check inside the helper returns from the helper alone; without this line the test
      // would go on with a missing or partial CSV.
      if (QTest::currentTestFailed()) return;

      const auto records = ReadCsv(csv.toStdString());
      QVERIFY(records);
      // 368 records: the header at 0, the neuron count at 1, the four hidden neurons at 2 to 5,
      // the output at 6 and the map from 7 to 367.
      QCOMPARE(records->size(), std::size_t{1 + 1 + 4 + 1 + 361});
      QCOMPARE((*records)[1][0], std::string("neurony"));
      QCOMPARE((*records)[1][1], std::string("4"));
      const TwoLayerNetwork& net = program->run.Network();
      for (int j = 1; j <= 4; ++j) {
        // Neuron 1 is in record 2, neuron 4 in record 5.
        const CsvRecord& row = (*records)[1 + j];
        QCOMPARE(row[0], std::string("ukryty"));
        // Compared bit by bit, so the text must carry enough digits to give the same double back.
        QVERIFY(SameBits(CsvReal(row[2]), net.W[0][j]));
        QVERIFY(SameBits(CsvReal(row[3]), net.W[1][j]));
        QVERIFY(SameBits(CsvReal(row[4]), net.W[2][j]));
        QVERIFY(SameBits(CsvReal(row[5]), net.V[j]));
      }
      QCOMPARE((*records)[6][0], std::string("wyjście"));
      QVERIFY(SameBits(CsvReal((*records)[6][2]), net.V[0]));
      // The map's first and last points, the network's output at them.
      TwoLayerNetwork probe = net;
      // Grid step -9 divided by 2.5 is an input of -3.6. The inputs are set on the copy, so the
      // run's network stays as it was.
      probe.x[1] = probe.x[2] = -9 / 2.5;
      QVERIFY(SameBits(CsvReal((*records)[7][8]), probe.Forward()));
      probe.x[1] = probe.x[2] = 9 / 2.5;
      QVERIFY(SameBits(CsvReal(records->back()[8]), probe.Forward()));
    }
  }

  void failedSavesLeaveTheProgramWorking() {
    // The callback gives the check a way to run the program again once a save has failed.
    CheckFailedSaves(Form(), *Form().imgR, *table, folder.path(), [this] { Run(); });
  }
};

int main(int argc, char** argv) { return RunWindowTests<WendorPlotMenuTest>(argc, argv, "Wendor"); }

#include "wendor_plot_menu_test.moc"
