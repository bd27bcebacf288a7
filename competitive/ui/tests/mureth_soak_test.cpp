// Mureth under a long series of runs, Voronoi maps, resets and about-box
// openings: the window must end with exactly the windows, widgets and
// objects it had after the first round, and must still train and map.

#include <QTest>
#include <cstring>

#include "common/core/plot_panel.h"
#include "common/ui/icon_button.h"
#include "common/ui/plot_view.h"
#include "common/ui/testing/about_box_closer.h"
#include "common/ui/testing/soak_loop.h"
#include "common/ui/testing/window_test_main.h"
#include "competitive/ui/mureth_program.h"

namespace {
bool SameRaster(const PlotPanel& a, const PlotPanel& b) {
  return std::memcmp(a.Pixels(), b.Pixels(), sizeof(Colour) * PlotPanel::Size * PlotPanel::Size) == 0;
}
}  // namespace

class MurethSoakTest : public QObject {
  Q_OBJECT

 private slots:
  void runsMapsResetsAndAboutBoxesLeaveNothingBehind() {
    const auto program = mureth::CreateMureth();
    mureth::TkForm& form = *program->kForm;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    AboutBoxCloser closer;
    const SoakResult soak = RunSoak(2000, 100, [&] {
      QTest::mouseClick(form.btnRun, Qt::LeftButton);
      QTest::mouseClick(form.SpeedButton1, Qt::LeftButton);
      QTest::mouseClick(form.btnReset, Qt::LeftButton);
      return closer.OpenAndClose(*form.btnInfo, form, *program->InfoForm);
    });
    qInfo("%lld ms; %s", static_cast<long long>(soak.elapsedMs), qPrintable(Describe(soak.baseline)));
    QVERIFY2(soak.failure.isEmpty(), qPrintable(soak.failure));
    QCOMPARE(soak.baseline.aboutBoxes, 1);  // the start-up instance alone
    QCOMPARE(closer.shown, 2001);
    QVERIFY(!program->InfoForm->isVisible());

    // Still a working program: a run draws trails on the plot the last
    // reset cleared, and the Voronoi button paints the other.
    const PlotPanel trailsBefore = form.imgL->Panel();
    QTest::mouseClick(form.btnRun, Qt::LeftButton);
    QVERIFY(!SameRaster(form.imgL->Panel(), trailsBefore));
    const PlotPanel mapBefore = form.imgR->Panel();
    QTest::mouseClick(form.SpeedButton1, Qt::LeftButton);
    QVERIFY(!SameRaster(form.imgR->Panel(), mapBefore));
  }
};

int main(int argc, char** argv) { return RunWindowTests<MurethSoakTest>(argc, argv, "Mureth"); }

#include "mureth_soak_test.moc"
