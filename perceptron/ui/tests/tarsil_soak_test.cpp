// Tarsil under a long series of runs, bad field texts, failed runs, resets
// and about-box openings: the window must end with exactly the windows,
// widgets and objects it had after the first round, with no more heap in use
// than allocator noise explains, and must still train.

#include <QAbstractButton>
#include <QTest>
#include <cstring>

#include "common/core/fp_error.h"
#include "common/core/param_field.h"
#include "common/core/plot_panel.h"
#include "common/ui/widgets/edit_field.h"
#include "common/ui/widgets/icon_button.h"
#include "common/ui/widgets/plot_view.h"
#include "common/ui/testing/about_box_closer.h"
#include "common/ui/testing/soak_loop.h"
#include "common/ui/testing/window_test_main.h"
#include "perceptron/ui/tarsil_program.h"

using tarsil::CreateTarsil;
using tarsil::TarsilProgram;
using tarsil::TpForm;

namespace {
bool SameRaster(const PlotPanel& a, const PlotPanel& b) {
  return std::memcmp(a.Pixels(), b.Pixels(), sizeof(Colour) * PlotPanel::Size * PlotPanel::Size) == 0;
}
}  // namespace

class TarsilSoakTest : public QObject {
  Q_OBJECT

 private slots:
  void runsMessagesFailuresResetsAndAboutBoxesLeaveNothingBehind() {
    const auto program = CreateTarsil();
    TpForm& form = *program->pForm;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    AboutBoxCloser closer;
    const QStringList badTexts = {QString::fromUtf8(MsgNotInteger.data(), MsgNotInteger.size()),
                                  QString::fromLatin1(fp_text::Overflow) + QLatin1Char('.')};
    const auto click = [](QAbstractButton* button) { QTest::mouseClick(button, Qt::LeftButton); };
    const int cycles = SoakCycles();
    const SoakResult soak = RunSoak(cycles, 100, [&] {
      // A bad epoch size is answered with its message, then the rate beyond
      // the double range stops the run in the error report.
      form.edtNLoop->setText(QStringLiteral("abc"));
      form.edtEta->setText(QStringLiteral("1e400"));
      if (QString failure = closer.ExpectMessages([&] { click(form.btnRun); }, badTexts); !failure.isEmpty()) {
        return failure;
      }
      if (form.edtNLoop->text() != QStringLiteral("10")) return QStringLiteral("no fallback epoch size");
      form.edtEta->setText(QStringLiteral("0.1"));
      if (QString failure = closer.ExpectMessages([&] { click(form.btnRun); }, {}); !failure.isEmpty()) {
        return failure;
      }
      click(form.btnReset);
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

    // Still a working program: a run marks the plot the last reset cleared.
    const PlotPanel before = form.img->Raster();
    QTest::mouseClick(form.btnRun, Qt::LeftButton);
    QVERIFY(!SameRaster(form.img->Raster(), before));
  }
};

int main(int argc, char** argv) { return RunWindowTests<TarsilSoakTest>(argc, argv, "Tarsil"); }

#include "tarsil_soak_test.moc"
