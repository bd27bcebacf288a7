// Mureth's plot menus as the program builds them: on both panels a right
// click starts no run, the pictures go to the clipboard and to PNG, the CSV
// reads back to the prototypes and their colours, failed saves leave it working.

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
#include "competitive/core/competitive_state.h"
#include "competitive/ui/mureth_program.h"

using mureth::MurethProgram;
using mureth::TkForm;

// Each test gets a fresh program and a table, a second CompetitiveState over the same demo that
// the form's own state reads. The saved files go to a temporary folder that is removed with the
// test object.
class MurethPlotMenuTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<MurethProgram> program;
  std::unique_ptr<CompetitiveState> table;
  QTemporaryDir folder;
  TkForm& Form() { return *program->kForm; }
  void Run() { QTest::mouseClick(Form().btnRun, Qt::LeftButton); }

 private slots:
  void init() {
    SetDecimalSeparator(',');
    program = mureth::CreateMureth();
    table = std::make_unique<CompetitiveState>(program->demo);
    Form().show();
    QVERIFY(QTest::qWaitForWindowExposed(&Form()));
  }
  void cleanup() {
    // The table was built on the demo inside program, so it goes first and does not outlive it.
    table.reset();
    program.reset();
    SetDecimalSeparator('.');
  }

  void bothMenusSaveThePicturesAndThePrototypes() {
    Form().edtNClass->setText(QStringLiteral("5"));
    Run();
    Run();
    // Drawn after both runs, so the map belongs to the same prototypes that the CSV is compared
    // with below.
    QTest::mouseClick(Form().SpeedButton1, Qt::LeftButton);
    for (PlotView* view : {Form().imgL, Form().imgR}) {
      QByteArray csv;
      CheckPlotMenu(Form(), *view, *table, QStringLiteral("mureth"), folder.path(), &csv);
      // A failed check inside CheckPlotMenu returns only from that function, so the test has to
      // stop here itself before it reads the CSV.
      if (QTest::currentTestFailed()) return;

      const auto records = ReadCsv(csv.toStdString());
      QVERIFY(records);
      // The header is record 0, so prototype i stands in record 1 + i, and its first cell counts
      // from 1: i = 0 gives record 1 with number 1.
      QCOMPARE(records->size(), std::size_t{1 + 5});
      const PrototypeLayer& layer = program->demo.Layer();
      for (int i = 0; i < 5; ++i) {
        const CsvRecord& row = (*records)[1 + i];
        QCOMPARE(CsvInteger(row[0]), std::optional<std::int64_t>(i + 1));
        // Compared bit for bit, so a coordinate rounded on its way through the text would fail.
        QVERIFY(SameBits(CsvReal(row[1]), layer.Wx[i]));
        QVERIFY(SameBits(CsvReal(row[2]), layer.Wy[i]));
        const Colour c = layer.Palette[i];
        // The low byte of a Colour is written first: 0x102030 becomes #302010.
        const QString hex = QStringLiteral("#%1%2%3")
                                .arg(c & 0xFF, 2, 16, QLatin1Char('0'))
                                .arg((c >> 8) & 0xFF, 2, 16, QLatin1Char('0'))
                                .arg((c >> 16) & 0xFF, 2, 16, QLatin1Char('0'))
                                .toUpper();
        QCOMPARE(QString::fromStdString(row[3]), hex);
      }
    }
  }

  void failedSavesLeaveTheProgramWorking() {
    CheckFailedSaves(Form(), *Form().imgL, *table, folder.path(), [this] { Run(); });
  }
};

int main(int argc, char** argv) { return RunWindowTests<MurethPlotMenuTest>(argc, argv, "Mureth"); }

#include "mureth_plot_menu_test.moc"
