// Wendor under a long series of runs with a bad field text, failures in the
// general error report, resets and about-box openings: the window must end
// with exactly the windows, widgets and objects it had after the first
// round, with no more heap in use than allocator noise explains, and must
// still train.

#include <QAbstractButton>
#include <QTest>
#include <cstring>

#include "common/core/fp_error.h"
#include "common/core/param_field.h"
#include "common/core/plot_panel.h"
#include "common/ui/widgets/edit_field.h"
#include "common/ui/messages/error_report.h"
#include "common/ui/widgets/icon_button.h"
#include "common/ui/widgets/plot_view.h"
#include "common/ui/testing/about_box_closer.h"
#include "common/ui/testing/soak_loop.h"
#include "common/ui/testing/window_test_main.h"
#include "multilayer/ui/wendor_program.h"

namespace {
bool SameRaster(const PlotPanel& a, const PlotPanel& b) {
  return std::memcmp(a.Pixels(), b.Pixels(), sizeof(Colour) * PlotPanel::Size * PlotPanel::Size) == 0;
}
}  // namespace

class WendorSoakTest : public QObject {
  Q_OBJECT

 private slots:
  void runsMessagesFailuresResetsAndAboutBoxesLeaveNothingBehind() {
    const auto program = wendor::CreateWendor();
    wendor::TpForm& form = *program->pForm;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    AboutBoxCloser closer;
    const QString notInteger = QString::fromUtf8(MsgNotInteger.data(), MsgNotInteger.size());
    const QString overflow = QString::fromLatin1(fp_text::Overflow) + QLatin1Char('.');
    const int cycles = SoakCycles();
    const SoakResult soak = RunSoak(cycles, 100, [&] {
      // The run answers the bad neuron count with its message and goes on
      // with the fallback count.
      form.edtN->setText(QStringLiteral("abc"));
      const auto run = [&] { QTest::mouseClick(form.btnRun, Qt::LeftButton); };
      if (QString failure = closer.ExpectMessages(run, {notInteger}); !failure.isEmpty()) return failure;
      if (form.edtN->text() != QStringLiteral("6")) return QStringLiteral("no fallback neuron count");
      // No field text makes this network fail, so the failure is handed to
      // the general error report the way every handler hands its action.
      const auto fail = [&] { RunGuarded(&form, [] { throw FloatingPointError(fp_text::Overflow); }); };
      if (QString failure = closer.ExpectMessages(fail, {overflow}); !failure.isEmpty()) return failure;
      QTest::mouseClick(form.btnReset, Qt::LeftButton);
      return closer.OpenAndClose(*form.btnInfo, form, *program->InfoForm);
    });
    qInfo("%lld ms, heap %lld bytes, grown by at most %lld; %s", static_cast<long long>(soak.elapsedMs),
          static_cast<long long>(soak.baselineHeap), static_cast<long long>(soak.heapGrowth),
          qPrintable(Describe(soak.baseline)));
    QVERIFY2(soak.failure.isEmpty(), qPrintable(soak.failure));
    QCOMPARE(soak.baseline.aboutBoxes, 1);  // the start-up instance alone
    QCOMPARE(closer.shown, cycles + 1);
    QCOMPARE(closer.messagesAnswered, 2 * (cycles + 1));
    QVERIFY(!program->InfoForm->isVisible());

    // Still a working program: a run marks both plots the last reset cleared.
    const PlotPanel samplesBefore = form.imgL->Raster();
    const PlotPanel mapBefore = form.imgR->Raster();
    QTest::mouseClick(form.btnRun, Qt::LeftButton);
    QVERIFY(!SameRaster(form.imgL->Raster(), samplesBefore));
    QVERIFY(!SameRaster(form.imgR->Raster(), mapBefore));
  }
};

int main(int argc, char** argv) { return RunWindowTests<WendorSoakTest>(argc, argv, "Wendor"); }

#include "wendor_soak_test.moc"
