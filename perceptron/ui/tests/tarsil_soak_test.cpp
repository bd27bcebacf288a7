// Tarsil under a long series of runs, resets and about-box openings: the
// window must end with exactly the windows, widgets and objects it had
// after the first round, and must still train.

#include <QTest>
#include <cstring>

#include "common/core/plot_panel.h"
#include "common/ui/icon_button.h"
#include "common/ui/plot_view.h"
#include "common/ui/testing/about_box_closer.h"
#include "common/ui/testing/soak_loop.h"
#include "common/ui/testing/window_test_main.h"
#include "perceptron/ui/tarsil_program.h"

namespace {
bool SameRaster(const PlotPanel& a, const PlotPanel& b) {
  return std::memcmp(a.Pixels(), b.Pixels(), sizeof(Colour) * PlotPanel::Size * PlotPanel::Size) == 0;
}
}  // namespace

class TarsilSoakTest : public QObject {
  Q_OBJECT

 private slots:
  void runsResetsAndAboutBoxesLeaveNothingBehind() {
    const auto program = CreateTarsil();
    TpForm& form = *program->pForm;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    AboutBoxCloser closer;
    const SoakResult soak = RunSoak(2000, 100, [&] {
      QTest::mouseClick(form.btnRun, Qt::LeftButton);
      QTest::mouseClick(form.btnReset, Qt::LeftButton);
      return closer.OpenAndClose(*form.btnInfo, form, *program->InfoForm);
    });
    qInfo("%lld ms; %s", static_cast<long long>(soak.elapsedMs), qPrintable(Describe(soak.baseline)));
    QVERIFY2(soak.failure.isEmpty(), qPrintable(soak.failure));
    QCOMPARE(soak.baseline.aboutBoxes, 1);  // the start-up instance alone
    QCOMPARE(closer.shown, 2001);
    QVERIFY(!program->InfoForm->isVisible());

    // Still a working program: a run marks the plot the last reset cleared.
    const PlotPanel before = form.img->Panel();
    QTest::mouseClick(form.btnRun, Qt::LeftButton);
    QVERIFY(!SameRaster(form.img->Panel(), before));
  }
};

int main(int argc, char** argv) { return RunWindowTests<TarsilSoakTest>(argc, argv, "Tarsil"); }

#include "tarsil_soak_test.moc"
