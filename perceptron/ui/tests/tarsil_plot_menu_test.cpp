// Tarsil's plot menu as the program builds it: a right click starts no run,
// the picture goes to the clipboard and to PNG, the CSV reads back to the
// weights and the last decision line, and failed saves leave it working.

#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "common/core/decimal_separator.h"
#include "common/core/testing/csv_reader.h"
#include "common/ui/widgets/icon_button.h"
#include "common/ui/widgets/plot_view.h"
#include "common/ui/testing/plot_menu_checks.h"
#include "common/ui/testing/window_test_main.h"
#include "perceptron/core/perceptron_state.h"
#include "perceptron/ui/tarsil_program.h"

using tarsil::CreateTarsil;
using tarsil::TarsilProgram;
using tarsil::TpForm;

class TarsilPlotMenuTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<TarsilProgram> program;
  std::unique_ptr<PerceptronState> table;
  QTemporaryDir folder;
  TpForm& Form() { return *program->pForm; }
  void Run() { QTest::mouseClick(Form().btnRun, Qt::LeftButton); }

 private slots:
  void init() {
    // A comma in the fields; the file keeps its full stops.
    SetDecimalSeparator(',');
    program = CreateTarsil();
    table = std::make_unique<PerceptronState>(program->trainer);
    Form().show();
    QVERIFY(QTest::qWaitForWindowExposed(&Form()));
  }
  void cleanup() {
    table.reset();
    program.reset();
    SetDecimalSeparator('.');
  }

  void menuSavesThePictureAndTheWeightsAndTheLastLine() {
    for (int run = 0; run < 3; ++run) Run();
    QByteArray csv;
    CheckPlotMenu(Form(), *Form().img, *table, QStringLiteral("tarsil"), folder.path(), &csv);
    if (QTest::currentTestFailed()) return;

    const auto records = ReadCsv(csv.toStdString());
    QVERIFY(records);
    QCOMPARE(records->size(), std::size_t{2});
    const CsvRecord& row = (*records)[1];
    const auto& w = program->trainer.w();
    for (std::size_t i = 0; i < 3; ++i) QVERIFY2(SameBits(CsvReal(row[i]), w[i]), row[i].c_str());
    const auto& line = program->trainer.LastLine();
    QVERIFY(line);
    QVERIFY(SameBits(CsvReal(row[3]), -0.5));
    QVERIFY(SameBits(CsvReal(row[4]), line->yl));
    QVERIFY(SameBits(CsvReal(row[5]), 0.5));
    QVERIFY(SameBits(CsvReal(row[6]), line->yr));
  }

  void rightAfterStartTheFileHasNoLine() {
    QByteArray csv;
    CheckPlotMenu(Form(), *Form().img, *table, QStringLiteral("tarsil"), folder.path(), &csv);
    if (QTest::currentTestFailed()) return;
    const auto records = ReadCsv(csv.toStdString());
    QVERIFY(records);
    QCOMPARE((*records)[1][3], std::string());
    QCOMPARE((*records)[1][6], std::string());
  }

  void failedSavesLeaveTheProgramWorking() {
    Run();
    CheckFailedSaves(Form(), *Form().img, *table, folder.path(), [this] { Run(); });
  }
};

int main(int argc, char** argv) { return RunWindowTests<TarsilPlotMenuTest>(argc, argv, "Tarsil"); }

#include "tarsil_plot_menu_test.moc"
