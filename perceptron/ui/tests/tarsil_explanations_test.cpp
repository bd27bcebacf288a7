// Tarsil's window "Objaśnienia": opened beside the main window, its figures
// follow every run and reset, also during a long run, and the main window
// works as before.

#include <QProgressDialog>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <memory>

#include "common/core/decimal_separator.h"
#include "common/ui/widgets/edit_field.h"
#include "common/ui/explanations/explanations_window.h"
#include "common/ui/widgets/icon_button.h"
#include "common/ui/widgets/plot_view.h"
#include "common/ui/testing/explanations_checks.h"
#include "common/ui/testing/window_test_main.h"
#include "perceptron/core/perceptron_figures.h"
#include "perceptron/ui/tarsil_program.h"

class TarsilExplanationsTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<TarsilProgram> program;
  TpForm& Form() { return *program->pForm; }

 private slots:
  void init() {
    SetDecimalSeparator(',');
    program = CreateTarsil();
    Form().show();
    QVERIFY(QTest::qWaitForWindowExposed(&Form()));
  }
  void cleanup() {
    program.reset();
    SetDecimalSeparator('.');
  }

  void opensBesideAndFollowsTheRuns() {
    const PerceptronFigures figures(program->trainer);
    CheckExplanationsWindow(Form(), *Form().img, *Form().edtNLoop, figures);
  }

  void showsTheLineWithTheUsersSeparator() {
    Form().Explanations()->Open();
    QTest::mouseClick(Form().btnRun, Qt::LeftButton);
    const QStringList rows = ShownFigures(*Form().Explanations());
    QCOMPARE(rows.size(), 3);
    const auto& w = program->trainer.w();
    QCOMPARE(rows[0], QStringLiteral("Prosta decyzyjna: ") +
                          QString::fromStdString(PerceptronFigures::LineEquation(w[0], w[1], w[2])));
    QVERIFY2(rows[0].contains(QLatin1Char(',')) && !rows[0].contains(QLatin1Char('.')),
             qPrintable(rows[0]));
    QCOMPARE(rows[1], QStringLiteral("Próbki od inicjalizacji: 11"));
    QVERIFY2(rows[2].endsWith(QStringLiteral(" z 11")), qPrintable(rows[2]));
  }

  // The progress box refreshes the figures with the plot: while it is up the
  // window already counts the samples of the run in progress.
  void followsALongRunWhileTheBoxIsUp() {
    ExplanationsWindow& window = *Form().Explanations();
    window.Open();
    QStringList duringRun;
    QTimer poll;
    connect(&poll, &QTimer::timeout, this, [&] {
      auto* box = Form().findChild<QProgressDialog*>(QStringLiteral("RunProgress"));
      if (!box || !box->isVisible()) return;
      duringRun = ShownFigures(window);
      if (auto* przerwij = box->findChild<QPushButton*>()) QTest::mouseClick(przerwij, Qt::LeftButton);
      poll.stop();
    });
    poll.start(10);
    Form().edtNLoop->setText(QStringLiteral("2147483647"));
    QTest::mouseClick(Form().btnRun, Qt::LeftButton);
    QVERIFY(!duringRun.isEmpty());
    // Without the box's refresh the window would still show the reset's 0.
    QVERIFY2(duringRun[1] != QStringLiteral("Próbki od inicjalizacji: 0"), qPrintable(duringRun[1]));
    QCOMPARE(ShownFigures(window), CurrentFigures(PerceptronFigures(program->trainer)));
  }
};

int main(int argc, char** argv) {
  return RunWindowTests<TarsilExplanationsTest>(argc, argv, "Tarsil");
}

#include "tarsil_explanations_test.moc"
