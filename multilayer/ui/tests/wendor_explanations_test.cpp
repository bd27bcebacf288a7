// Wendor's window "Objaśnienia": opened beside the main window, its figures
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
#include "multilayer/core/backprop_figures.h"
#include "multilayer/ui/wendor_program.h"

using wendor::CreateWendor;
using wendor::TpForm;
using wendor::WendorProgram;

class WendorExplanationsTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<WendorProgram> program;
  TpForm& Form() { return *program->pForm; }

 private slots:
  void init() {
    // Set before the program is built, so that the window starts with the comma. The separator is
    // shared by the whole process, which is why cleanup puts the point back.
    SetDecimalSeparator(',');
    program = CreateWendor();
    Form().show();
    QVERIFY(QTest::qWaitForWindowExposed(&Form()));
  }
  void cleanup() {
    // The window goes first, while its separator is still in force.
    program.reset();
    SetDecimalSeparator('.');
  }

  void opensBesideAndFollowsTheRuns() {
    // Built on the program's own run, so the expected figures come from the same counts as those
    // shown.
    const BackpropFigures figures(program->run);
    CheckExplanationsWindow(Form(), *Form().imgR, *Form().edtN, figures);
  }

  void aDefaultRunShowsItsStepsAndAMap() {
    // Opened before the run, so the rows have to follow it.
    Form().Explanations()->Open();
    QTest::mouseClick(Form().btnRun, Qt::LeftButton);
    const QStringList rows = ShownFigures(*Form().Explanations());
    QCOMPARE(rows.size(), 3);
    // The default epoch of 1000 takes 1002 steps; the map below has 19 * 19 = 361 points.
    QCOMPARE(rows[0], QStringLiteral("Kroki od inicjalizacji: 1002"));
    QVERIFY2(rows[1].endsWith(QStringLiteral(" (1002 kroki)")), qPrintable(rows[1]));
    QVERIFY2(rows[2].endsWith(QStringLiteral(" z 361)")), qPrintable(rows[2]));
  }
};

int main(int argc, char** argv) {
  return RunWindowTests<WendorExplanationsTest>(argc, argv, "Wendor");
}

#include "wendor_explanations_test.moc"
