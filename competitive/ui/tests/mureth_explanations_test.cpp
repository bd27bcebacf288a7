// Mureth's window "Objaśnienia": opened beside the main window, its figures
// follow every run and reset, and the main window works as before.

#include <QTest>
#include <memory>

#include "common/core/decimal_separator.h"
#include "common/ui/widgets/edit_field.h"
#include "common/ui/explanations/explanations_window.h"
#include "common/ui/widgets/icon_button.h"
#include "common/ui/widgets/plot_view.h"
#include "common/ui/testing/explanations_checks.h"
#include "common/ui/testing/window_test_main.h"
#include "competitive/core/competitive_figures.h"
#include "competitive/ui/mureth_program.h"

using mureth::CreateMureth;
using mureth::MurethProgram;

// Every test starts from a newly created program in a window that is already exposed, so no
// prototypes or field texts carry over from the test before.
class MurethExplanationsTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<MurethProgram> program;
  mureth::TkForm& Form() { return *program->kForm; }

 private slots:
  void init() {
    // Set before CreateMureth, so that the comma is already in force while the form builds its
    // figures; cleanup puts the point back.
    SetDecimalSeparator(',');
    program = CreateMureth();
    Form().show();
    QVERIFY(QTest::qWaitForWindowExposed(&Form()));
  }
  void cleanup() {
    program.reset();
    SetDecimalSeparator('.');
  }

  void opensBesideAndFollowsTheRuns() {
    const CompetitiveFigures figures(program->demo.Layer());
    CheckExplanationsWindow(Form(), *Form().imgL, *Form().edtNClass, figures);
  }

  void listsEveryPrototypeInUse() {
    Form().Explanations()->Open();
    // Writing the field changes no prototype by itself. The click on btnReset runs InitNet, which
    // takes up the new count, and btnRun then trains the fresh set.
    Form().edtNClass->setText(QStringLiteral("32"));
    QTest::mouseClick(Form().btnReset, Qt::LeftButton);
    QTest::mouseClick(Form().btnRun, Qt::LeftButton);
    const QStringList rows = ShownFigures(*Form().Explanations());
    // Row 0 carries the sample count, so prototype n stands in row n and the last of the 33 rows
    // is rows[32].
    QCOMPARE(rows.size(), 1 + 32);
    QVERIFY2(rows[0].endsWith(QStringLiteral(" (2010 próbek)")), qPrintable(rows[0]));
    QVERIFY2(rows[32].startsWith(QStringLiteral("Prototyp 32: x = ")), qPrintable(rows[32]));
  }
};

int main(int argc, char** argv) {
  return RunWindowTests<MurethExplanationsTest>(argc, argv, "Mureth");
}

#include "mureth_explanations_test.moc"
